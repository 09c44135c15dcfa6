/*
 * Holds the single definition of the string its header declares.
 */
#include "app/pane_text.h"

wxString paneText;
