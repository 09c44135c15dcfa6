/*
 * Starts the hook on wxBell, so ringing needs no setup.
 */
#include "app/bell.h"

#include <wx/utils.h>

BellHook ringBell = wxBell;
