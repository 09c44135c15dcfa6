#ifndef MULVO_APP_REPLACE_QUESTION_H
#define MULVO_APP_REPLACE_QUESTION_H

#include <wx/string.h>
#include <wx/window.h>

// Asks the organiser whether a sort may replace the file `fileName` at its
// destination, with the buttons Replace and Cancel; true for Replace.
bool askToReplace(wxWindow* parent, const wxString& fileName);

#endif
