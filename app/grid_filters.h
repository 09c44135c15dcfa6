#ifndef MULVO_APP_GRID_FILTERS_H
#define MULVO_APP_GRID_FILTERS_H

#include <wx/string.h>

// The file dialogs' filters. Spreadsheets and other systems save names
// such as PARTICIPANTS.CSV, so every pattern matches in any letter case.

// The three input pickers: grids (CSV and workbooks), then all files.
wxString inputGridWildcard();

// The output picker: the CSV grid first, then an Excel workbook.
wxString outputGridWildcard();

// The destination for `path` picked with output filter `filterIndex`: a
// file name given without an extension gets that filter's (".csv" for the
// first filter or when no filter was chosen). Empty paths and folders stay
// as they are.
wxString withOutputExtension(const wxString& path, int filterIndex = 0);

#endif
