#include "app/grid_filters.h"

#include <wx/intl.h>

namespace {

// "*.[cC][sS][vV]": the file chooser compares patterns letter case and all.
wxString anyCasePattern(const wxString& extension) {
    wxString pattern = wxT("*.");
    for (wxUniChar letter : extension) {
        pattern << wxT('[') << wxString(letter).Lower() << wxString(letter).Upper() << wxT(']');
    }
    return pattern;
}

// A filter's label and its patterns, as the dialogs' wildcard string has them.
wxString filter(const wxString& label, const wxString& patterns) {
    return label + wxT('|') + patterns;
}

}  // namespace

wxString inputGridWildcard() {
    const wxString grids = anyCasePattern(wxT("csv")) + wxT(';') + anyCasePattern(wxT("xlsx")) +
                           wxT(';') + anyCasePattern(wxT("ods"));
    return filter(_("Grids (*.csv, *.xlsx, *.ods)"), grids) + wxT('|') +
           filter(_("All files"), wxT("*"));
}

wxString outputGridWildcard() {
    return filter(_("CSV (*.csv)"), anyCasePattern(wxT("csv"))) + wxT('|') +
           filter(_("Excel workbook (*.xlsx)"), anyCasePattern(wxT("xlsx")));
}

wxString reportWildcard() {
    return filter(_("Text (*.txt)"), anyCasePattern(wxT("txt"))) + wxT('|') +
           filter(_("All files"), wxT("*"));
}
