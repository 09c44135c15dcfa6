#include "app/welcome_text.h"

#include <wx/intl.h>

#include "app/install_paths.h"

// Build settings (see app/CMakeLists.txt); UTF-8, so a signature may carry
// any name.
#ifndef MULVO_WEB_ADDRESS
#define MULVO_WEB_ADDRESS ""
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

// The build's address when it names one; else the guide that is there to
// read beside this program.
wxString instructionsAddress() {
    const wxString setting = wxString::FromUTF8(MULVO_WEB_ADDRESS);
    return setting.empty() ? userGuideAddress() : setting;
}

}  // namespace

// A sentence that would point nowhere is left out: an address nobody reads
// is worse than none.
wxString welcomeText() {
    wxString text = _("Welcome to MULVO Toolkit Version ");
    text += wxString::FromUTF8(MULVO_VERSION);
    text += _("!\n\nTo get started, select your three input grids. Menu options will be "
              "made available as they become appropriate.");
    const wxString instructions = instructionsAddress();
    if (!instructions.empty()) {
        text += _("\n\nFor more detailed instructions please visit ") + instructions;
    }
    const wxString bugAddress = wxString::FromUTF8(MULVO_BUG_EMAIL);
    if (!bugAddress.empty()) {
        text += _("\n\nThank you for your help in improving this program. Report any bugs to ") +
                bugAddress;
    }
    const wxString signature = wxString::FromUTF8(MULVO_SIGNATURE);
    if (!signature.empty()) text += _("\n\n- ") + signature;
    return text;
}
