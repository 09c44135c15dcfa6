#ifndef MULVO_SOLVE_FAIREST_SUMMARY_H
#define MULVO_SOLVE_FAIREST_SUMMARY_H

#include <string>

#include "solve/camp_solution.h"

// The fairest assignment's one report line: which of its counts are proven
// the fewest possible, in their order (the unmet requirements, then the 5th,
// 4th, 3rd and 2nd choices), and, when the time for the proof ran out, the
// first count that is not, with its gap.
std::string fairestSummary(const CampOptions& camp, const CampSolution& solution);

#endif
