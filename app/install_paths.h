#ifndef MULVO_APP_INSTALL_PATHS_H
#define MULVO_APP_INSTALL_PATHS_H

#include <wx/string.h>

// Where the program finds what is installed with it: from its own folder,
// so that any install prefix works, whatever folder it is started in.

// The running program's own path. A test may put a path of its own in its
// place.
using ProgramPathHook = wxString (*)();
extern ProgramPathHook programPath;

// Where the window's picture `name` (logo.jpg, myicon.ico) is read from:
// the folder the program was started in first, so that an organiser's own
// logo wins; then the installed data folder; then the built program's
// folder. When none holds it, the bare name, so that loading it fails with
// the toolkit's usual message naming the file.
wxString picturePath(const wxString& name);

// The file:// address of the user guide that is there to read: the one
// installed with the program, or, for the program run where it was built,
// the README of the checkout it was built from; "" when there is neither.
wxString userGuideAddress();

#endif
