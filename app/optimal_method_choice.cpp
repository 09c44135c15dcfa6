/*
 * Builds the drop-down that picks the optimal method and keeps its value between starts. What is
 * stored is a fixed, untranslated word, while the entries on screen are translated, so a change of
 * language does not lose the setting. Entry positions and methods are converted both ways here.
 */
#include "app/optimal_method_choice.h"

#include <wx/config.h>

#include "app/kept_setting.h"

namespace {

const wxString kOptimalMethodKey = wxT("/Sort/OptimalMethod");
const wxString kFairestValue = wxT("fairest");
const wxString kBestTotalValue = wxT("happiest in total");

// These are positions in the control, so they must match the order of the Append calls.
enum Entry { kBestTotalEntry = 0, kFairestEntry = 1 };

}  // namespace

wxChoice* addOptimalMethodChoice(wxWindow* parent, wxWindowID id, wxSizer* sizer) {
    wxChoice* choice = new wxChoice(parent, id);
    choice->Append(_("happiest in total"));
    choice->Append(_("fairest"));
    choice->SetSelection(selectionOf(rememberedOptimalMethod()));
    choice->SetToolTip(_("Happiest in total: the lowest total Happy Number. Fairest: the "
                         "fewest 5th choices, then the fewest 4th, 3rd and 2nd choices"));
    choice->Enable(false);
    sizer->Add(choice, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    return choice;
}

SortMethod optimalMethodAt(int selection) {
    // No selection (-1) also gives BestTotal.
    return selection == kFairestEntry ? SortMethod::Fairest : SortMethod::BestTotal;
}

int selectionOf(SortMethod method) {
    return method == SortMethod::Fairest ? kFairestEntry : kBestTotalEntry;
}

SortMethod rememberedOptimalMethod() {
    wxConfigBase* settings = wxConfigBase::Get();
    if (!settings) return SortMethod::BestTotal;
    wxString value = settings->Read(kOptimalMethodKey, kBestTotalValue);
    // Anything but the exact stored word, a mistyped one included, falls back to BestTotal.
    return value == kFairestValue ? SortMethod::Fairest : SortMethod::BestTotal;
}

void rememberOptimalMethod(SortMethod method) {
    keepSetting(kOptimalMethodKey, method == SortMethod::Fairest ? kFairestValue : kBestTotalValue);
}
