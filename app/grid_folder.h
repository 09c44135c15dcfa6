#ifndef MULVO_APP_GRID_FOLDER_H
#define MULVO_APP_GRID_FOLDER_H

#include <wx/string.h>

// The folder of the grid picked last, kept in the toolkit's settings store
// (wxConfig) so that every file dialog, in this run and the next, opens
// where the camp's grids are.

// "" when nothing is remembered, or the folder is gone.
wxString lastGridFolder();

void rememberGridFolder(const wxString& folder);

#endif
