#ifndef MULVO_APP_WELCOME_TEXT_H
#define MULVO_APP_WELCOME_TEXT_H

#include <wx/string.h>

// What the report pane shows until the first check: where to read the
// instructions (the page the build names, else the user guide installed with
// the program) and where to report bugs (set when the program is built).
wxString welcomeText();

#endif
