#ifndef MULVO_INPUT_CLEANUP_H
#define MULVO_INPUT_CLEANUP_H

#include <ostream>

#include "model/camp_tables.h"

// Trailing blanks off the campers' choices and all track names; the mark off
// canceled names.
void deleteTrailingSpacesAndAsterisks(CampTables& tables);

// Lowers numberOfTrackA, numberOfTrackB, numberOfCampers and numberOfAdults
// past blank entries at the ends of their tables.
void endingBlanks(CampTables& tables);

// Reports each grid that held an empty line; returns their number (0 to 3).
int anyLinesBlank(const CampTables& tables, std::ostream& window);

#endif
