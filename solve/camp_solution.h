#ifndef MULVO_SOLVE_CAMP_SOLUTION_H
#define MULVO_SOLVE_CAMP_SOLUTION_H

#include "solve/assignment.h"
#include "solve/camp_options.h"
#include "solve/solve_control.h"

struct CampSolution {
    Assignment assignment;
    Score score;
    bool provenOptimal = false;
    // No assignment scores below this, stage by stage (unmet weighted as
    // unmetWeight): a stage's figure bounds the assignments that tie every
    // earlier stage. Where it equals the score's, that stage is proven.
    StagedCost bound{};
    bool usedExactProgram = false;
};

// The flows' part of solveCamp: its assignment, proven optimal or the seed
// of the exact program.
CampSolution solveByFlows(const CampOptions& camp, const SolveControl& control = SolveControl());

// The best assignment: the pair flow and its orientation first, then, if
// they fall short of the pair flow's bound, slot-by-slot improvement; each
// proves itself optimal on reaching that bound. Else the exact program,
// started from the best found so far. A stop request skips every stage
// still to come (the pair flow always runs: it gives the first assignment).
CampSolution solveCamp(const CampOptions& camp, const SolveControl& control = SolveControl());

#endif
