/*
 * Asks in a modal box where Cancel is the default, so pressing Enter replaces nothing; closing the
 * box counts as Cancel too.
 */
#include "app/replace_question.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

bool askToReplace(wxWindow* parent, const wxString& fileName) {
    wxMessageDialog question(
        parent, wxString::Format(_("Replace %s? It holds the results of another sort."), fileName),
        _("MULVO Toolkit"), wxOK | wxCANCEL | wxCANCEL_DEFAULT | wxICON_WARNING);
    question.SetOKCancelLabels(_("Replace"), _("Cancel"));
    return question.ShowModal() == wxID_OK;
}
