#ifndef MULVO_APP_WELCOME_TEXT_H
#define MULVO_APP_WELCOME_TEXT_H

#include <wx/string.h>

// What the report pane shows until the first check: where to read the
// instructions (the page the build names, else the user guide beside the
// program), where to report bugs (only when the build names an address)
// and the build's signature.
wxString welcomeText();

#endif
