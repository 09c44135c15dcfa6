#ifndef MULVO_APP_GRID_FILTERS_H
#define MULVO_APP_GRID_FILTERS_H

#include <wx/string.h>

// The file dialogs' filters. Spreadsheets and other systems save names
// such as PARTICIPANTS.CSV, so every pattern matches in any letter case.

// The three input pickers: grids (CSV and workbooks), then all files.
wxString inputGridWildcard();

// The output picker: the CSV grid first, then an Excel workbook, in the
// order of OutputFilter.
wxString outputGridWildcard();

// The report saved as text.
wxString reportWildcard();

#endif
