#ifndef MULVO_SORT_SORT_ROUNDS_H
#define MULVO_SORT_SORT_ROUNDS_H

#include "model/camp_tables.h"

// One round of fill, relief and separation passes in one slot. Each reads
// only its own slot's track table; the other slot enters only through the
// campers' current tracks there.
void sortTrackA(CampTables& tables);
void sortTrackB(CampTables& tables);

#endif
