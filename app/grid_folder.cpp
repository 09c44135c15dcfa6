/*
 * Keeps one folder under one settings key, checked for existence only when read.
 */
#include "app/grid_folder.h"

#include <wx/config.h>
#include <wx/filefn.h>

#include "app/kept_setting.h"

namespace {

const wxString kLastGridFolderKey = wxT("/FileDialogs/LastGridFolder");

}  // namespace

wxString lastGridFolder() {
    wxConfigBase* settings = wxConfigBase::Get();
    if (!settings) return wxString();
    wxString folder = settings->Read(kLastGridFolderKey, wxString());
    // The key stays, so a folder that comes back is offered again.
    return wxDirExists(folder) ? folder : wxString();
}

void rememberGridFolder(const wxString& folder) {
    // An empty value would overwrite the remembered folder.
    if (!folder.empty()) keepSetting(kLastGridFolderKey, folder);
}
