#ifndef MULVO_APP_PANE_TEXT_H
#define MULVO_APP_PANE_TEXT_H

#include <wx/string.h>

// The run state's terminalOutput as the toolkit's own string: the report
// pane's validator shows it whenever the window transfers its data.
extern wxString paneText;

#endif
