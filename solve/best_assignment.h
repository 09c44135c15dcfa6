#ifndef MULVO_SOLVE_BEST_ASSIGNMENT_H
#define MULVO_SOLVE_BEST_ASSIGNMENT_H

#include <atomic>
#include <optional>
#include <ostream>

#include "model/camp_tables.h"
#include "model/requests_price.h"
#include "model/sort_figures.h"
#include "model/sort_method.h"

// Replaces the sort rounds when the organiser asks for an optimal method:
// gives every camper the assignment with the fewest unmet requirements and
// then the least total cost the method gives the options (and the
// together and apart pairs not kept, at the requests' weight), and writes
// its summary line. A set stopRequested ends the search early with the
// best assignment found. With together or apart rows, returns what keeping
// their pairs cost, against the method's best assignment without them.
std::optional<RequestsPrice> findBestAssignment(CampTables& tables, SortMethod method,
                                                std::ostream& window,
                                                const std::atomic<bool>* stopRequested = nullptr);

// The choices the best total would give the camp, so that another method's
// can be set beside them. Places nobody and writes nothing; a set
// stopRequested ends its search early, as above.
ChoicesGiven bestTotalChoicesGiven(const CampTables& tables,
                                   const std::atomic<bool>* stopRequested = nullptr);

#endif
