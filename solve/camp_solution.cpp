#include "solve/camp_solution.h"

#include "solve/exact_program.h"
#include "solve/orientation_flow.h"
#include "solve/pair_flow.h"
#include "solve/slot_flow.h"

namespace {

constexpr int kImprovementRounds = 10;

// The bound is one no assignment falls below, stage by stage, so only an
// assignment that meets it in every stage reaches it.
bool reachesBound(const CampOptions& camp, const CampSolution& solution) {
    return weighted(camp, solution.score) <= solution.bound;
}

}  // namespace

CampSolution solveByFlows(const CampOptions& camp, const SolveControl& control) {
    PairFlow pairFlow = solvePairFlow(camp);
    CampSolution solution;
    solution.assignment = orientPairs(camp, pairFlow.pairs);
    solution.score = scoreOf(camp, solution.assignment);
    solution.bound = pairFlow.bound;
    if (!reachesBound(camp, solution) && !control.stopped()) {
        // Cheap and often enough: each slot made exact while the other stays.
        solution.assignment = improveSlotBySlot(camp, solution.assignment, kImprovementRounds);
        solution.score = scoreOf(camp, solution.assignment);
    }
    solution.provenOptimal = reachesBound(camp, solution);
    return solution;
}

CampSolution solveCamp(const CampOptions& camp, const SolveControl& control) {
    CampSolution solution = solveByFlows(camp, control);
    if (solution.provenOptimal || control.stopped()) return solution;
    ExactResult exact = solveExactly(camp, solution.assignment, solution.bound, control);
    solution.assignment = exact.assignment;
    solution.score = scoreOf(camp, exact.assignment);
    solution.provenOptimal = exact.provenOptimal;
    solution.bound = exact.bound;
    solution.usedExactProgram = true;
    return solution;
}
