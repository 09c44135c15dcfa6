#ifndef MULVO_APP_REQUEST_WEIGHT_CONTROL_H
#define MULVO_APP_REQUEST_WEIGHT_CONTROL_H

#include <wx/sizer.h>
#include <wx/spinctrl.h>

// Beside the requests picker: what the best assignment weighs a together
// or apart pair kept in a track time at, 0 to 20 places. The last one set
// is kept in the toolkit's settings store (wxConfig) for the next start.

// Adds the label and the control, showing the weight set last, disabled
// until the enabling rule says otherwise.
wxSpinCtrl* addRequestWeightControl(wxWindow* parent, wxWindowID id, wxSizer* sizer);

// The weight set last, in this run or an earlier one.
int rememberedRequestWeight();
void rememberRequestWeight(int weight);

#endif
