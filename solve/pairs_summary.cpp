/*
 * Words the result of a solve as one report line. pairsSummary picks the wording: the seed's own
 * summary when the pairs were not weighed, else a line for the single summed stage or one for the
 * staged goals, behind the bullet mark. Both line builders branch on whether the result is proven
 * and whether requirements stay unmet, and where it is not proven they derive a gap from the
 * solution's bound.
 */
#include "solve/pairs_summary.h"

#include <sstream>

#include "model/report_marks.h"
#include "solve/fairest_summary.h"

namespace {

const char* const kFewestUnmet = "No assignment meets every minimum, maximum and choice; ";
// The pairs' stage runs only once every choice's count is proven.
const char* const kEveryChoice = "5th, 4th, 3rd and 2nd";

// "1 pair not kept in a track time", "4 pairs not kept in a track time"
std::string pairsNotKept(long long count) {
    return std::to_string(count) + (count == 1 ? " pair" : " pairs") + " not kept in a track time";
}

// "1251, and 4 pairs not kept in a track time at 2 each: 1259 in all"
std::string bestTotalFigures(const CampOptions& camp, const RequestSolution& solution) {
    std::ostringstream text;
    text << solution.score.happy << ", and " << pairsNotKept(solution.pairs.total()) << " at "
         << camp.pairCost
         << " each: " << solution.score.happy + camp.pairCost * solution.pairs.total()
         << " in all";
    return text.str();
}

std::string bestTotalLine(const CampOptions& camp, const RequestSolution& solution) {
    const Score& score = solution.score;
    const long long total = score.happy + camp.pairCost * solution.pairs.total();
    const long long weight = requestUnmetWeight(camp);
    std::ostringstream line;
    if (solution.provenOptimal) {
        if (score.unmet == 0) {
            line << "Best total Happy Number: " << bestTotalFigures(camp, solution)
                 << ", proven optimal.\n";
        } else {
            line << kFewestUnmet << "this one leaves " << score.unmet
                 << " unmet, the fewest possible.\n";
        }
        return line.str();
    }
    // Places and pairs stay below the weight, so the bound's whole
    // multiples of it are unmet requirements no assignment avoids.
    const long long bound = solution.bound[0];
    // The division drops the remainder: at a weight of 1000 a bound of 2340 means at least 2
    // unmet, since an assignment with 1 costs less than 2000.
    const long long fewestUnmet = bound / weight;
    if (score.unmet == 0) {
        line << "Best total Happy Number found: " << bestTotalFigures(camp, solution)
             << ", not proven optimal (gap " << total - bound << ").\n";
    } else if (fewestUnmet >= score.unmet) {
        // The bound still contains the weight of the unmet requirements, while total does not, so
        // that part comes off before the two are compared. With 2 unmet at weight 1000, a bound of
        // 2340 and a total of 355, the gap is 355 - 340 = 15.
        line << kFewestUnmet << "this one leaves " << score.unmet
             << " unmet, the fewest possible, but its total of " << total << " (Happy Number "
             << score.happy << ", and " << pairsNotKept(solution.pairs.total()) << " at "
             << camp.pairCost
             << " each) is not proven optimal (gap " << total - (bound - weight * score.unmet)
             << ").\n";
    } else {
        // Here the gap counts requirements, not points: 3 unmet against a proven 2 gives 1.
        line << "The best assignment found leaves " << score.unmet
             << " unmet, not proven the fewest possible (gap " << score.unmet - fewestUnmet
             << ").\n";
    }
    return line.str();
}

std::string fairestLine(const CampOptions& camp, const RequestSolution& solution) {
    const long long notKept = solution.pairs.total();
    const long long gap = notKept - solution.bound[static_cast<std::size_t>(camp.pairStage)];
    std::ostringstream line;
    if (solution.score.unmet == 0) {
        line << (solution.provenOptimal ? "Fairest assignment: fewest " : "Fairest assignment found: fewest ")
             << kEveryChoice << " choices";
    } else {
        line << kFewestUnmet << "this one leaves " << solution.score.unmet
             << " unmet, the fewest possible, and then gives the fewest " << kEveryChoice
             << " choices";
    }
    // provenOptimal speaks for the pair count alone in this line. The unmet count and the choices
    // are called proven in both branches, because the pairs are weighed only after those stages
    // are settled.
    if (solution.provenOptimal) {
        line << ", then the fewest pairs not kept in a track time (" << notKept << ")"
             << (solution.score.unmet == 0 ? ", proven optimal.\n" : ".\n");
    } else {
        line << (solution.score.unmet == 0 ? ", proven, but its " : ", but its ")
             << pairsNotKept(notKept) << (notKept == 1 ? " is" : " are")
             << " not proven the fewest (gap " << gap << ").\n";
    }
    return line.str();
}

}  // namespace

std::string pairsSummary(const CampOptions& camp, const CampSolution& seed,
                         const RequestSolution& solution) {
    // Tested first, as both lines below read pair figures and a bound that mean something only
    // once the pairs were weighed.
    if (!solution.pairsWeighed) return fairestSummary(camp, seed);
    if (camp.pairStage == 0) return kBullet + bestTotalLine(camp, solution);
    return kBullet + fairestLine(camp, solution);
}
