#ifndef MULVO_SORT_REQUEST_STARTS_H
#define MULVO_SORT_REQUEST_STARTS_H

#include "model/camp_tables.h"

// Where the sort rounds start a camp with requests: a pinned camper on its
// pinned track (points of the choice that names it, or 4 for a track it did
// not choose, spelled as its track grid has it); every other camper on its
// first choice, unless a rule bars it from that one in that time: then on
// its first choice that names a track the rules let it take there ("blank",
// 0, when there is none). Tables without requests are left as they are.
void startAtRequestedTracks(CampTables& tables);

#endif
