/*
 * Builds the labelled spin control for the pair weight and keeps its value between starts. A
 * stored weight is brought into the control's range when it is read, and a missing one gives the
 * default.
 */
#include "app/request_weight_control.h"

#include <wx/config.h>
#include <wx/stattext.h>

#include "app/kept_setting.h"
#include "run/engine.h"

namespace {

const wxString kRequestWeightKey = wxT("/Sort/RequestWeight");

// Compares as long before narrowing to int, so a huge stored number cannot wrap round into the
// range: -3 gives 0, and one above kMostRequestWeight gives kMostRequestWeight.
int withinRange(long weight) {
    if (weight < 0) return 0;
    return weight > kMostRequestWeight ? kMostRequestWeight : static_cast<int>(weight);
}

}  // namespace

wxSpinCtrl* addRequestWeightControl(wxWindow* parent, wxWindowID id, wxSizer* sizer) {
    const wxString tip = _("What the best assignment weighs a together or apart pair kept in a "
                           "track time at, in places down a camper's list: 0 to 20 (0: the "
                           "pairs are not weighed)");
    wxStaticText* label = new wxStaticText(parent, wxID_ANY, _("Pair weight"));
    label->SetToolTip(tip);
    wxSpinCtrl* weight = new wxSpinCtrl(parent, id, wxEmptyString, wxDefaultPosition,
                                        wxDefaultSize, wxSP_ARROW_KEYS, 0, kMostRequestWeight,
                                        rememberedRequestWeight());
    weight->SetToolTip(tip);
    weight->Enable(false);
    sizer->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
    sizer->Add(weight, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    return weight;
}

int rememberedRequestWeight() {
    wxConfigBase* settings = wxConfigBase::Get();
    if (!settings) return kDefaultRequestWeight;
    return withinRange(settings->ReadLong(kRequestWeightKey, kDefaultRequestWeight));
}

// Writes the weight as it comes, with no range check; the limits are applied on the next read.
void rememberRequestWeight(int weight) {
    keepSetting(kRequestWeightKey, wxString::Format(wxT("%d"), weight));
}
