#include "app/install_paths.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

// Set by the build from the install layout: the way from the installed
// program's folder (libexec/mulvo-toolkit) to the data folder
// (share/mulvo-toolkit) and to the user guide.
#ifndef MULVO_PROGRAM_TO_DATA_DIR
#define MULVO_PROGRAM_TO_DATA_DIR "../../share/mulvo-toolkit"
#endif
#ifndef MULVO_PROGRAM_TO_GUIDE
#define MULVO_PROGRAM_TO_GUIDE "../../share/doc/mulvo-toolkit/README.md"
#endif

namespace {

wxString executablePath() { return wxStandardPaths::Get().GetExecutablePath(); }

bool isFile(const wxString& path) { return !path.empty() && wxFileName::FileExists(path); }

// `relative` (a file or folder, with "/" between folders) from the running
// program's folder, as an absolute path; "" when the program's path is not
// known.
wxString besideProgram(const wxString& relative) {
    const wxString programFolder = wxFileName(programPath()).GetPath();
    if (programFolder.empty()) return wxString();
    wxFileName path(programFolder + wxFILE_SEP_PATH + relative);
    path.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return path.GetFullPath();
}

}  // namespace

ProgramPathHook programPath = executablePath;

wxString picturePath(const wxString& name) {
    if (wxFileName::FileExists(name)) return name;
    for (const wxString& found :
         {besideProgram(wxT(MULVO_PROGRAM_TO_DATA_DIR) + wxString(wxT("/")) + name),
          besideProgram(name)}) {
        if (isFile(found)) return found;
    }
    return name;
}

wxString installedGuideAddress() {
    const wxString guide = besideProgram(wxT(MULVO_PROGRAM_TO_GUIDE));
    return isFile(guide) ? wxFileName::FileNameToURL(wxFileName(guide)) : wxString();
}
