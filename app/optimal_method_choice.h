#ifndef MULVO_APP_OPTIMAL_METHOD_CHOICE_H
#define MULVO_APP_OPTIMAL_METHOD_CHOICE_H

#include <wx/choice.h>
#include <wx/sizer.h>

#include "run/engine.h"

// Beside "Find the best assignment": which optimal method the box stands
// for, "happiest in total" (the best total, the default) or "fairest". The
// last one picked is kept in the toolkit's settings store (wxConfig) for
// the next start.

// Adds the control, showing the method picked last, disabled until the
// enabling rule says otherwise.
wxChoice* addOptimalMethodChoice(wxWindow* parent, wxWindowID id, wxSizer* sizer);

// The method the control's entry stands for, and the entry of a method.
SortMethod optimalMethodAt(int selection);
int selectionOf(SortMethod method);

// The method picked last, in this run or an earlier one.
SortMethod rememberedOptimalMethod();
void rememberOptimalMethod(SortMethod method);

#endif
