#include "app/grid_folder.h"

#include <wx/config.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

namespace {

const wxString kLastGridFolderKey = wxT("/FileDialogs/LastGridFolder");

}  // namespace

wxString lastGridFolder() {
    wxConfigBase* settings = wxConfigBase::Get();
    if (!settings) return wxString();
    wxString folder = settings->Read(kLastGridFolderKey, wxString());
    return wxDirExists(folder) ? folder : wxString();
}

void rememberGridFolder(const wxString& folder) {
    wxConfigBase* settings = wxConfigBase::Get();
    if (!settings || folder.empty()) return;
    // A convenience only: a folder that cannot be kept is no reason to
    // interrupt the organiser with the toolkit's error dialog.
    wxLogNull quiet;
    settings->Write(kLastGridFolderKey, folder);
    // Kept at once: the program may be ended by the desktop, not closed. A
    // new account may have no settings folder yet.
    if (!settings->Flush()) {
        wxFileName::Mkdir(wxStandardPaths::Get().GetUserConfigDir(), wxS_DIR_DEFAULT,
                          wxPATH_MKDIR_FULL);
        settings->Flush();
    }
}
