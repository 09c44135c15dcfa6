/*
 * Words the one-line result of an optimal sort. The fairest method is handed to its own summary;
 * otherwise a proven solution is reported from its score alone, and an unproven one is measured
 * against the first figure of the solution's bound. That figure mixes unmet requirements, times
 * the weight, with Happy Numbers, so it is split before a gap is given.
 */
#include "solve/solution_summary.h"

#include <sstream>

#include "model/report_marks.h"
#include "solve/fairest_summary.h"

namespace {

std::string provenLine(const Score& score) {
    std::ostringstream line;
    line << kBullet;
    if (score.unmet == 0) {
        line << "Best total Happy Number: " << score.happy << ", proven optimal.\n";
    } else {
        line << "No assignment meets every minimum, maximum and choice; this one leaves "
             << score.unmet << " unmet, the fewest possible.\n";
    }
    return line.str();
}

std::string unprovenLine(const CampOptions& camp, const CampSolution& solution) {
    const Score& score = solution.score;
    const long long weight = unmetWeight(camp);
    // Happy Numbers stay below the weight, so the bound's whole multiples
    // of it are unmet requirements no assignment avoids.
    const long long bound = solution.bound[0];
    // With a weight of 1000, a bound of 2345 proves at least 2 unmet.
    const long long fewestUnmet = bound / weight;
    std::ostringstream line;
    line << kBullet;
    if (score.unmet == 0) {
        line << "Best total Happy Number found: " << score.happy << ", not proven optimal (gap "
             << score.happy - bound << ").\n";
    } else if (fewestUnmet >= score.unmet) {
        // Taking the unmet part off the bound leaves its Happy Number part: with weight 1000, 2
        // unmet, bound 2345 and happy 360, the gap is 360 - 345 = 15.
        line << "No assignment meets every minimum, maximum and choice; this one leaves "
             << score.unmet << " unmet, the fewest possible, but its total Happy Number "
             << score.happy << " is not proven optimal (gap "
             << score.happy - (bound - weight * score.unmet) << ").\n";
    } else {
        line << "The best assignment found leaves " << score.unmet
             << " unmet, not proven the fewest possible (gap " << score.unmet - fewestUnmet
             << ").\n";
    }
    return line.str();
}

}  // namespace

std::string solutionSummary(const CampOptions& camp, const CampSolution& solution,
                            SortMethod method) {
    if (method == SortMethod::Fairest) return fairestSummary(camp, solution);
    return solution.provenOptimal ? provenLine(solution.score) : unprovenLine(camp, solution);
}
