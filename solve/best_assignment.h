#ifndef MULVO_SOLVE_BEST_ASSIGNMENT_H
#define MULVO_SOLVE_BEST_ASSIGNMENT_H

#include <atomic>
#include <ostream>

#include "model/camp_tables.h"

// Replaces the sort rounds when the organiser asks for the best assignment:
// gives every camper the assignment with the fewest unmet requirements and
// then the least total Happy Number, and writes its one summary line. A set
// stopRequested ends the search early with the best assignment found.
void findBestAssignment(CampTables& tables, std::ostream& window,
                        const std::atomic<bool>* stopRequested = nullptr);

#endif
