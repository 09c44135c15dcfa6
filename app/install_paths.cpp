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
// Set by the build: the folder the built program is made in, and the
// checkout's README, which is the guide of a program run from there.
#ifndef MULVO_BUILT_PROGRAM_DIR
#define MULVO_BUILT_PROGRAM_DIR ""
#endif
#ifndef MULVO_CHECKOUT_GUIDE
#define MULVO_CHECKOUT_GUIDE ""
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

bool runsFromBuildTree() {
    const wxString built = wxString::FromUTF8(MULVO_BUILT_PROGRAM_DIR);
    return !built.empty() && wxFileName::DirName(wxFileName(programPath()).GetPath())
                                 .SameAs(wxFileName::DirName(built));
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

wxString userGuideAddress() {
    wxString guide = besideProgram(wxT(MULVO_PROGRAM_TO_GUIDE));
    if (!isFile(guide) && runsFromBuildTree()) guide = wxString::FromUTF8(MULVO_CHECKOUT_GUIDE);
    return isFile(guide) ? wxFileName::FileNameToURL(wxFileName(guide)) : wxString();
}
