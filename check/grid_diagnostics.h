#ifndef MULVO_CHECK_GRID_DIAGNOSTICS_H
#define MULVO_CHECK_GRID_DIAGNOSTICS_H

#include <ostream>

#include "input/camp_grids.h"

// Looks at the three grids' lines, before anything is loaded, for what the
// comma format would silently misread: a UTF-16 save, a semicolon or tab
// save, rows short of commas, quoted cells, and track rows without a usable
// minimum or maximum. Reports each finding with its line; writes nothing
// when it finds nothing. Returns how many grids have findings (0 to 3).
int diagnoseGrids(const CampGrids& grids, std::ostream& window);

#endif
