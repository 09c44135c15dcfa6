#ifndef MULVO_APP_PICTURE_LOOKUP_H
#define MULVO_APP_PICTURE_LOOKUP_H

#include <wx/string.h>

// The running program's own path: where the installed data folder and the
// build's copies of the pictures are found from. A test may put a path of
// its own in its place.
using ProgramPathHook = wxString (*)();
extern ProgramPathHook programPath;

// Where the window's picture `name` (logo.jpg, myicon.ico) is read from:
// the folder the program was started in first, so that an organiser's own
// logo wins; then the installed data folder; then the built program's
// folder. When none holds it, the bare name, so that loading it fails with
// the toolkit's usual message naming the file.
wxString picturePath(const wxString& name);

#endif
