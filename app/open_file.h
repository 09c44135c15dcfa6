#ifndef MULVO_APP_OPEN_FILE_H
#define MULVO_APP_OPEN_FILE_H

#include <wx/string.h>

// Opens a file in the program the desktop uses for its kind (a spreadsheet
// for the output grid and the workbook); false when none could be started.
// A test puts a recorder in its place, so that no spreadsheet opens.
using OpenFileHook = bool (*)(const wxString& path);
extern OpenFileHook openWithDesktop;

#endif
