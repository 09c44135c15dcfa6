#include "solve/camp_solution.h"

#include "solve/exact_program.h"
#include "solve/orientation_flow.h"
#include "solve/pair_flow.h"
#include "solve/slot_flow.h"

namespace {

constexpr int kImprovementRounds = 10;

}  // namespace

CampSolution solveCamp(const CampOptions& camp, double proofSeconds) {
    PairFlow pairFlow = solvePairFlow(camp);
    CampSolution solution;
    solution.assignment = orientPairs(camp, pairFlow.pairs);
    solution.score = scoreOf(camp, solution.assignment);
    solution.bound = pairFlow.bound;
    if (weighted(camp, solution.score) > pairFlow.bound) {
        // Cheap and often enough: each slot made exact while the other stays.
        solution.assignment = improveSlotBySlot(camp, solution.assignment, kImprovementRounds);
        solution.score = scoreOf(camp, solution.assignment);
    }
    if (weighted(camp, solution.score) <= pairFlow.bound) {
        solution.provenOptimal = true;
        return solution;
    }
    ExactResult exact = solveExactly(camp, solution.assignment, pairFlow.bound, proofSeconds);
    solution.assignment = exact.assignment;
    solution.score = scoreOf(camp, exact.assignment);
    solution.provenOptimal = exact.provenOptimal;
    solution.bound = exact.bound;
    solution.usedExactProgram = true;
    return solution;
}
