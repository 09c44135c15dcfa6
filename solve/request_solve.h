#ifndef MULVO_SOLVE_REQUEST_SOLVE_H
#define MULVO_SOLVE_REQUEST_SOLVE_H

#include "solve/camp_solution.h"
#include "solve/pair_score.h"

// The best assignment with the camp's together and apart pairs.
struct RequestSolution {
    Assignment assignment;
    Score score;
    PairScore pairs;
    RequestCost cost{};
    // No assignment scores below this, stage by stage (see RequestCost).
    RequestCost bound{};
    bool provenOptimal = false;
    // False when the fairest's stages before the pairs' were not proven:
    // the pairs are then not weighed, and the seed is the answer.
    bool pairsWeighed = true;
};

// From the method's best assignment without the pairs (`seed`, as
// solveCamp gave it): an integer program over the campers of the pairs,
// every other camper holding the seed's tracks, whose first LP's prices
// tell which fixed camper might gain from moving; those are freed and the
// program solved again until no fixed camper could, so that its LP
// optimum bounds every assignment and the search's proof holds for the
// whole camp. Proven optimal, or the best found with the bound reached,
// within the control's work budget.
RequestSolution solveWithPairs(const CampOptions& camp, const CampSolution& seed,
                               const SolveControl& control = SolveControl());

// The whole program, every camper free, as the solver would be given it,
// in LP file format, for timing another solver on it. Its objective leaves
// out `constant`.
struct RequestProgramText {
    std::string lp;
    double constant = 0;
};
RequestProgramText requestProgramText(const CampOptions& camp, const CampSolution& seed);

#endif
