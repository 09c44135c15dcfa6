#ifndef MULVO_APP_PROBLEM_BOX_H
#define MULVO_APP_PROBLEM_BOX_H

#include <wx/string.h>
#include <wx/window.h>

// Tells the organiser, beside the report, why a file could not be used: a
// message box over the window, unless a test has put a recorder in its
// place (a modal box would wait for a click that never comes).
using ProblemBoxHook = void (*)(wxWindow* parent, const wxString& sentence);
extern ProblemBoxHook showProblem;

#endif
