#include "solve/fairest_summary.h"

#include <sstream>
#include <vector>

#include "model/report_marks.h"

namespace {

// The choice whose places a stage counts: the 5th first.
const char* const kStageChoices[] = {"5th", "4th", "3rd", "2nd"};
static_assert(sizeof kStageChoices / sizeof *kStageChoices == kMaxStages,
              "one choice per stage");

const char* const kFewestUnmet = "No assignment meets every minimum, maximum and choice; ";

// "5th", "5th and 4th", "5th, 4th and 3rd", ...
std::string choicesOfStages(int stages) {
    std::string list;
    for (int s = 0; s < stages; ++s) {
        if (s > 0) list += s + 1 == stages ? " and " : ", ";
        list += kStageChoices[s];
    }
    return list;
}

// How far the proof got: the unmet requirements proven fewest, then how
// many stages proven, and the gap of the first stage not proven.
struct Proof {
    bool fewestUnmet = false;
    int stages = 0;
    long long gap = 0;
};

Proof proofOf(const CampOptions& camp, const CampSolution& solution) {
    const long long weight = unmetWeight(camp);
    const StagedCost score = weighted(camp, solution.score);
    Proof proof;
    // Places cost less than the weight in the first stage, so the bound's
    // whole multiples of it are unmet requirements no assignment avoids.
    proof.fewestUnmet = solution.bound[0] / weight >= solution.score.unmet;
    if (!proof.fewestUnmet) {
        proof.gap = solution.score.unmet - solution.bound[0] / weight;
        return proof;
    }
    while (proof.stages < camp.stages && score[proof.stages] <= solution.bound[proof.stages]) {
        ++proof.stages;
    }
    if (proof.stages < camp.stages) {
        proof.gap = score[proof.stages] - solution.bound[proof.stages];
    }
    return proof;
}

// The stage not proven, and its gap: "its 3rd choices are not proven the
// fewest (gap 2)".
std::string notProven(const Proof& proof) {
    std::ostringstream text;
    text << "its " << kStageChoices[proof.stages] << " choices are not proven the fewest (gap "
         << proof.gap << ").\n";
    return text.str();
}

std::string withoutUnmet(const CampOptions& camp, const Proof& proof) {
    if (proof.stages == camp.stages) {
        return "Fairest assignment: fewest " + choicesOfStages(camp.stages) +
               " choices, proven optimal.\n";
    }
    if (proof.stages == 0) return "Fairest assignment found: " + notProven(proof);
    return "Fairest assignment found: fewest " + choicesOfStages(proof.stages) +
           " choices, proven, but " + notProven(proof);
}

std::string withUnmet(const CampOptions& camp, const Score& score, const Proof& proof) {
    std::ostringstream text;
    if (!proof.fewestUnmet) {
        text << "The fairest assignment found leaves " << score.unmet
             << " unmet, not proven the fewest possible (gap " << proof.gap << ").\n";
        return text.str();
    }
    text << kFewestUnmet << "this one leaves " << score.unmet << " unmet, the fewest possible";
    if (proof.stages == camp.stages) {
        text << ", and then gives the fewest " << choicesOfStages(camp.stages) << " choices.\n";
    } else if (proof.stages == 0) {
        text << ", but " << notProven(proof);
    } else {
        text << ", and then gives the fewest " << choicesOfStages(proof.stages)
             << " choices, but " << notProven(proof);
    }
    return text.str();
}

}  // namespace

std::string fairestSummary(const CampOptions& camp, const CampSolution& solution) {
    Proof proof = proofOf(camp, solution);
    // A proof the solver reports is one of every stage.
    if (solution.provenOptimal) proof = {true, camp.stages, 0};
    const std::string line = solution.score.unmet == 0 ? withoutUnmet(camp, proof)
                                                       : withUnmet(camp, solution.score, proof);
    return kBullet + line;
}
