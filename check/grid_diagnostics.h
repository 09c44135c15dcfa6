#ifndef MULVO_CHECK_GRID_DIAGNOSTICS_H
#define MULVO_CHECK_GRID_DIAGNOSTICS_H

#include <ostream>

#include "input/camp_grids.h"

// Looks at the three grids, before anything is loaded, for what the comma
// format would silently misread: a file that is no grid (unreadable, an
// old-style or protected workbook, a workbook past its limits or a
// spreadsheet's, no spreadsheet at all), a UTF-16 save, a semicolon or tab
// save, a first row that is data rather than titles, and per line an empty
// row before the last one, a workbook cell with a comma or a line break, a
// row short of commas, a quoted cell, a row without a name, a track row
// without a usable minimum or maximum or with its minimum above its maximum,
// and a participant row entered twice. Reports each
// finding with its line; writes nothing when it finds nothing. Returns how
// many grids have findings (0 to 3).
int diagnoseGrids(const CampGrids& grids, std::ostream& window);

#endif
