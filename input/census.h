#ifndef MULVO_INPUT_CENSUS_H
#define MULVO_INPUT_CENSUS_H

#include <ostream>

#include "input/camp_grids.h"
#include "model/camp_tables.h"

// Counts the rows of the three grids into the six counts. Returns how many
// of the grids, a requests grid included, could not be opened or were too
// large to read (0 to 4) and reports each of them.
int countStuff(const CampGrids& grids, CampTables& tables, std::ostream& window);

#endif
