#ifndef MULVO_SOLVE_CAMP_SOLUTION_H
#define MULVO_SOLVE_CAMP_SOLUTION_H

#include "solve/assignment.h"
#include "solve/camp_options.h"

// How long the exact program may try to prove its best assignment.
constexpr double kProofSeconds = 60;

struct CampSolution {
    Assignment assignment;
    Score score;
    bool provenOptimal = false;
    // No assignment scores below this (unmet weighted as unmetWeight).
    long long bound = 0;
    bool usedExactProgram = false;
};

// The best assignment: the pair flow and its orientation first, then, if
// they fall short of the pair flow's bound, slot-by-slot improvement; each
// proves itself optimal on reaching that bound. Else the exact program,
// started from the best found so far.
CampSolution solveCamp(const CampOptions& camp, double proofSeconds = kProofSeconds);

#endif
