#include "app/picture_lookup.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

// Set by the build from the install layout: the way from the installed
// program's folder (libexec/mulvo-toolkit) to the data folder
// (share/mulvo-toolkit), so that any install prefix works.
#ifndef MULVO_PROGRAM_TO_DATA_DIR
#define MULVO_PROGRAM_TO_DATA_DIR "../../share/mulvo-toolkit"
#endif

namespace {

wxString executablePath() { return wxStandardPaths::Get().GetExecutablePath(); }

bool holds(const wxString& folder, const wxString& name, wxString& found) {
    wxFileName candidate(folder, name);
    candidate.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    if (!candidate.FileExists()) return false;
    found = candidate.GetFullPath();
    return true;
}

}  // namespace

ProgramPathHook programPath = executablePath;

wxString picturePath(const wxString& name) {
    if (wxFileName::FileExists(name)) return name;
    const wxString programFolder = wxFileName(programPath()).GetPath();
    if (programFolder.empty()) return name;
    wxString found;
    if (holds(programFolder + wxFILE_SEP_PATH + wxT(MULVO_PROGRAM_TO_DATA_DIR), name, found) ||
        holds(programFolder, name, found)) {
        return found;
    }
    return name;
}
