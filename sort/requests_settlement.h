#ifndef MULVO_SORT_REQUESTS_SETTLEMENT_H
#define MULVO_SORT_REQUESTS_SETTLEMENT_H

#include <ostream>

#include "model/camp_tables.h"
#include "model/requests_kept.h"

// The final settlement's line on the requests: how many of the pins and
// only rules the assignment keeps. Returns those figures.
RequestsKept reportRequestsKept(const CampRequests& requests, const CampKeys& keys,
                                const camper* campers, std::ostream& window);

#endif
