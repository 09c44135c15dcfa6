#include "app/grid_folder.h"

#include <wx/config.h>
#include <wx/filefn.h>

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
    settings->Write(kLastGridFolderKey, folder);
    // Kept at once: the program may be ended by the desktop, not closed.
    settings->Flush();
}
