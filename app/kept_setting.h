#ifndef MULVO_APP_KEPT_SETTING_H
#define MULVO_APP_KEPT_SETTING_H

#include <wx/string.h>

// Writes one setting to the toolkit's settings store (wxConfig) and keeps
// it at once. Settings are conveniences: one that cannot be kept is no
// reason for the toolkit's error dialog.
void keepSetting(const wxString& key, const wxString& value);

#endif
