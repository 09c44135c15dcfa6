#ifndef MULVO_INPUT_CENSUS_H
#define MULVO_INPUT_CENSUS_H

#include <ostream>

#include "input/camp_grids.h"
#include "model/camp_tables.h"

// Counts the rows of the three grids into the six counts. Returns how many
// of the grids, a requests grid included, could not be opened or were too
// large to read (0 to 4) and reports each of them.
int countStuff(const CampGrids& grids, CampTables& tables, std::ostream& window);

// Lowers each count to the most records the loaders can cut from its grid
// before the text runs out (one per record's worth of commas, and one
// more): past that every record they read is empty, and the clean-up drops
// such entries from the table's end again. So the tables come out the same,
// and no count the text cannot fill (a grid of a million empty lines, a
// workbook row far down its sheet) sizes a table.
void fitCountsToRecords(const CampGrids& grids, CampTables& tables);

#endif
