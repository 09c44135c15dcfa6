#ifndef MULVO_SOLVE_SOLUTION_SUMMARY_H
#define MULVO_SOLVE_SOLUTION_SUMMARY_H

#include <string>

#include "model/sort_method.h"
#include "solve/camp_solution.h"

// The one report line of an optimal sort. When the time for the proof ran
// out, it says the assignment is the best found and how far the proof got:
// for the best total, the gap is counted in Happy Number points when the
// unmet requirements are proven fewest, else in unmet requirements (the
// fairest: fairestSummary).
std::string solutionSummary(const CampOptions& camp, const CampSolution& solution,
                            SortMethod method = SortMethod::BestTotal);

#endif
