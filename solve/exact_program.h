#ifndef MULVO_SOLVE_EXACT_PROGRAM_H
#define MULVO_SOLVE_EXACT_PROGRAM_H

#include "solve/assignment.h"
#include "solve/camp_options.h"

struct ExactResult {
    Assignment assignment;
    bool provenOptimal = false;
    // No assignment scores below this (unmet weighted as unmetWeight).
    long long bound = 0;
};

// The whole problem as an integer program, solved by CBC: one yes-or-no
// choice per camper, slot and name, and slack for every unmet requirement.
// Starts from `seed` (a valid assignment), stops early once it reaches
// `knownBound`, and gives up proving after `seconds`, keeping the best found.
// Should CBC itself fail, its error comes out as a std::runtime_error that
// names it, for the sort run to report.
ExactResult solveExactly(const CampOptions& camp, const Assignment& seed, long long knownBound,
                         double seconds);

#endif
