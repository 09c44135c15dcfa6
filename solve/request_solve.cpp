#include "solve/request_solve.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <CoinError.hpp>
#include <OsiClpSolverInterface.hpp>

#include "solve/cbc_search.h"
#include "solve/pair_search.h"
#include "solve/request_program.h"

namespace {

bool isFairest(const CampOptions& camp) { return camp.pairStage > 0; }

std::size_t pairStage(const CampOptions& camp) {
    return static_cast<std::size_t>(camp.pairStage);
}

// What the seed's proof says of the pairs' figure, before any search: for
// the best total, an unmet requirement weighs more with the pairs, so the
// unmet the seed's bound proves unavoidable are lifted to their weight;
// the pairs cost at least nothing.
long long knownBound(const CampOptions& camp, const CampSolution& seed) {
    if (isFairest(camp)) return 0;
    const long long weight = unmetWeight(camp);
    const long long fewestUnmet = seed.bound[0] / weight;
    return seed.bound[0] + fewestUnmet * (requestUnmetWeight(camp) - weight);
}

RequestSolution solutionOf(const CampOptions& camp, const Assignment& a) {
    RequestSolution solution;
    solution.assignment = a;
    solution.score = scoreOf(camp, a);
    solution.pairs = pairScoreOf(camp, a);
    solution.cost = requestCostOf(camp, solution.score, solution.pairs);
    return solution;
}

// The best assignment without the pairs leaves no more unmet than the
// choices force: then neither does the best with them, and the program
// may demand every slot and bound.
RequestSetting settingOf(const CampOptions& camp, const CampSolution& seed,
                         const StagedCost& held) {
    return {camp, seed.assignment, seed.score.unmet == forcedUnmet(camp),
            isFairest(camp) ? &held : nullptr};
}

RequestSolution searchWithPairs(const CampOptions& camp, const CampSolution& seed,
                                const SolveControl& control) {
    RequestSolution solution = solutionOf(camp, seed.assignment);
    for (int s = 0; isFairest(camp) && s < camp.stages; ++s) {
        solution.bound[static_cast<std::size_t>(s)] = seed.bound[static_cast<std::size_t>(s)];
    }
    // The fairest weighs the pairs only once its counts are proven.
    if (isFairest(camp) && !seed.provenOptimal) {
        solution.pairsWeighed = false;
        return solution;
    }
    const StagedCost held = weighted(camp, seed.score);
    PairSearchResult start{seed.assignment, solution.cost[pairStage(camp)],
                           knownBound(camp, seed)};
    const PairSearchResult found = searchPairs(settingOf(camp, seed, held), start, control);
    RequestSolution best = solutionOf(camp, found.best);
    best.bound = solution.bound;
    best.bound[pairStage(camp)] = std::min(found.bound, found.figure);
    best.provenOptimal = found.bound >= found.figure;
    return best;
}

}  // namespace

RequestSolution solveWithPairs(const CampOptions& camp, const CampSolution& seed,
                               const SolveControl& control) {
    try {
        return searchWithPairs(camp, seed, control);
    } catch (const CoinError& e) {
        // CBC's errors are no std::exception; this way the sort run can end
        // with a sentence that names what failed.
        throw std::runtime_error("the solver failed in " + e.className() + "::" +
                                 e.methodName() + ": " + e.message());
    }
}

RequestProgramText requestProgramText(const CampOptions& camp, const CampSolution& seed) {
    const StagedCost held = weighted(camp, seed.score);
    const RequestProgram rp = buildRequestProgram(settingOf(camp, seed, held),
                                                  std::vector<char>(camp.campers.size(), 1));
    return {lpTextOf(rp.program), rp.program.constant};
}
