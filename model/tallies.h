#ifndef MULVO_MODEL_TALLIES_H
#define MULVO_MODEL_TALLIES_H

#include "model/camp_tables.h"

// Recounts every Track A and Track B current count from the campers'
// current tracks. The sort rounds keep the counts in step between recounts
// through their slot index (sort/slot_index.h).
void tracksUpdate(CampTables& tables);

#endif
