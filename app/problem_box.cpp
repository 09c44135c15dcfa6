/*
 * Shows a sentence in a modal error box, reached through a replaceable hook.
 */
#include "app/problem_box.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace {

void showProblemBox(wxWindow* parent, const wxString& sentence) {
    wxMessageBox(sentence, _("MULVO Toolkit"), wxOK | wxICON_ERROR, parent);
}

}  // namespace

ProblemBoxHook showProblem = showProblemBox;
