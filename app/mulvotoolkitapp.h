#ifndef MULVO_APP_MULVOTOOLKITAPP_H
#define MULVO_APP_MULVOTOOLKITAPP_H

#include <wx/app.h>

// The application object: registers the picture decoders and opens the one
// main window; the toolkit's event loop does the rest.
class MulvotoolkitApp : public wxApp {
    wxDECLARE_CLASS(MulvotoolkitApp);
    wxDECLARE_EVENT_TABLE();

public:
    bool OnInit() wxOVERRIDE;
    int OnExit() wxOVERRIDE;
};

wxDECLARE_APP(MulvotoolkitApp);

#endif
