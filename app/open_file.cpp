/*
 * Points the replaceable open hook at wxWidgets' launcher for default applications.
 */
#include "app/open_file.h"

#include <wx/utils.h>

namespace {

bool launchDefaultApplication(const wxString& path) { return wxLaunchDefaultApplication(path); }

}  // namespace

OpenFileHook openWithDesktop = launchDefaultApplication;
