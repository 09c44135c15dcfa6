#include "app/kept_setting.h"

#include <wx/config.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

void keepSetting(const wxString& key, const wxString& value) {
    wxConfigBase* settings = wxConfigBase::Get();
    if (!settings) return;
    wxLogNull quiet;
    settings->Write(key, value);
    // Kept at once: the program may be ended by the desktop, not closed. A
    // new account may have no settings folder yet.
    if (!settings->Flush()) {
        wxFileName::Mkdir(wxStandardPaths::Get().GetUserConfigDir(), wxS_DIR_DEFAULT,
                          wxPATH_MKDIR_FULL);
        settings->Flush();
    }
}
