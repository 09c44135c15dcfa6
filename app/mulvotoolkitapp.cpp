#include "app/mulvotoolkitapp.h"

#include <wx/imagbmp.h>
#include <wx/image.h>
#include <wx/imaggif.h>
#include <wx/imagjpeg.h>
#include <wx/imagpng.h>
#include <wx/imagxpm.h>
#include <wx/stdpaths.h>

#include "app/mulvotoolkit.h"

wxIMPLEMENT_CLASS(MulvotoolkitApp, wxApp);

wxBEGIN_EVENT_TABLE(MulvotoolkitApp, wxApp)
wxEND_EVENT_TABLE()

bool MulvotoolkitApp::OnInit() {
    // The file dialogs' last folder is kept in ~/.config/mulvo-toolkit.conf.
    SetAppName(wxT("mulvo-toolkit"));
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    wxImage::AddHandler(new wxXPMHandler);
    wxImage::AddHandler(new wxPNGHandler);
    wxImage::AddHandler(new wxJPEGHandler);
    wxImage::AddHandler(new wxGIFHandler);
    // GTK loads icons through wxImage too: without the icon decoder
    // "myicon.ico" could never be read.
    wxImage::AddHandler(new wxICOHandler);

    MULVOToolkit* mainWindow = new MULVOToolkit(nullptr, ID_MULVOTOOLKIT, _("MULVO Toolkit"),
                                                wxDefaultPosition, kMainWindowRequestedSize,
                                                kMainWindowStyle);
    mainWindow->Show(true);
    return true;
}

int MulvotoolkitApp::OnExit() { return wxApp::OnExit(); }
