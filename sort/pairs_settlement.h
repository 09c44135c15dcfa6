#ifndef MULVO_SORT_PAIRS_SETTLEMENT_H
#define MULVO_SORT_PAIRS_SETTLEMENT_H

#include <optional>
#include <ostream>

#include "model/camp_tables.h"
#include "model/request_pairs.h"
#include "model/requests_price.h"

// The final settlement's lines on the together and apart rows: how many of
// their pairs the assignment keeps, by kind and track time, counted from
// the campers' tracks; then, after the sort rounds, which never look at
// them, the best assignment's advice when a pair was not kept, or after an
// optimal method what keeping them cost. Returns the counts.
PairsKept reportPairsKept(const CampRequests& requests, const CampKeys& keys, bool sortedInRounds,
                          const std::optional<RequestsPrice>& price, std::ostream& window);

#endif
