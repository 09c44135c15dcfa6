#ifndef MULVO_CHECK_SANITIZE_TRACKS_H
#define MULVO_CHECK_SANITIZE_TRACKS_H

#include <ostream>

#include "model/camp_tables.h"

// The data check: count report, capacity check, choice validation and
// cancellation advice, then a recount. Returns the number of problems that
// make a sort impossible.
int sanitizeTracks(CampTables& tables, std::ostream& window);

#endif
