#ifndef MULVO_SOLVE_BEST_ASSIGNMENT_H
#define MULVO_SOLVE_BEST_ASSIGNMENT_H

#include <atomic>
#include <ostream>

#include "model/camp_tables.h"
#include "model/sort_method.h"

// Replaces the sort rounds when the organiser asks for an optimal method:
// gives every camper the assignment with the fewest unmet requirements and
// then the least total cost the method gives the options, and writes its
// summary line. A set stopRequested ends the search early with the best
// assignment found.
void findBestAssignment(CampTables& tables, SortMethod method, std::ostream& window,
                        const std::atomic<bool>* stopRequested = nullptr);

#endif
