#include "app/welcome_text.h"

#include <wx/intl.h>

#include "app/install_paths.h"

// Build settings (see app/CMakeLists.txt); UTF-8, so a signature may carry
// any name.
#ifndef MULVO_WEB_ADDRESS
#define MULVO_WEB_ADDRESS ""
#endif
#ifndef MULVO_GUIDE_ADDRESS
#define MULVO_GUIDE_ADDRESS ""
#endif
#ifndef MULVO_BUG_EMAIL
#define MULVO_BUG_EMAIL ""
#endif
#ifndef MULVO_SIGNATURE
#define MULVO_SIGNATURE ""
#endif
// The project's version, as mulvo-sort --version and the package give it.
#ifndef MULVO_VERSION
#error "MULVO_VERSION is set by the build"
#endif

namespace {

// The build's address when it names one; else the guide installed with this
// program, wherever it was installed; else where the build would install it.
wxString instructionsAddress() {
    const wxString setting = wxString::FromUTF8(MULVO_WEB_ADDRESS);
    if (!setting.empty()) return setting;
    const wxString installed = installedGuideAddress();
    return installed.empty() ? wxString::FromUTF8(MULVO_GUIDE_ADDRESS) : installed;
}

}  // namespace

wxString welcomeText() {
    wxString text = _("Welcome to MULVO Toolkit Version ");
    text += wxString::FromUTF8(MULVO_VERSION);
    text += _("!\n\nTo get started, select your three input grids. Menu options will be "
              "made available as they become appropriate.\n\nFor more detailed "
              "instructions please visit ");
    text += instructionsAddress();
    text += _("\n\nThank you for your help in improving this program. Report any bugs to ");
    text += wxString::FromUTF8(MULVO_BUG_EMAIL);
    text += _("\n\n- ");
    text += wxString::FromUTF8(MULVO_SIGNATURE);
    return text;
}
