/*
 * Prices and validates an assignment, which holds for each camper and slot an index into that
 * camper's options. scoreOf adds up costs, points and unmet needs, and weighted folds the unmet
 * count into the first cost stage. scoreOf uses the indexes unchecked, so they must already
 * satisfy what isAllowed tests.
 */
#include "solve/assignment.h"

namespace {

long long groupsUnmet(const std::vector<TrackGroup>& groups, const std::vector<long long>& counts) {
    long long unmet = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) unmet += groups[g].unmetAt(counts[g]);
    return unmet;
}

bool optionFits(const std::vector<NameOption>& names, int option, bool slotA) {
    // Tested before the range because it marks an empty slot and is not an index to look up.
    if (option == kNoTrack) return true;
    if (option < 0 || option >= static_cast<int>(names.size())) return false;
    return (slotA ? names[option].groupA : names[option].groupB) >= 0;
}

}  // namespace

long long unmetWeight(const CampOptions& camp) {
    // As long as no slot costs more than costCeiling, all slots together cost at most 2 *
    // costCeiling * campers, so one unmet need outweighs any saving. With a ceiling of 10 and 3
    // campers, that is 61 against 60.
    return 2 * camp.costCeiling * camp.camperCount() + 1;
}

StagedCost weighted(const CampOptions& camp, const Score& score) {
    StagedCost cost = score.cost;
    cost[0] += score.unmet * unmetWeight(camp);
    return cost;
}

Score scoreOf(const CampOptions& camp, const Assignment& assignment) {
    Score score;
    std::vector<long long> countsA(camp.groupsA.size(), 0);
    std::vector<long long> countsB(camp.groupsB.size(), 0);
    for (int i = 0; i < camp.camperCount(); ++i) {
        const std::vector<NameOption>& names = camp.campers[i];
        for (int slot = 0; slot < 2; ++slot) {
            int option = slot == 0 ? assignment.trackA[i] : assignment.trackB[i];
            if (option == kNoTrack) {
                ++score.unmet;
                continue;
            }
            const NameOption& name = names[option];
            score.happy += name.rank;
            // A pinned track the camper did not choose is no choice of theirs.
            if (name.position > 0) ++score.places[static_cast<std::size_t>(name.rank)];
            score.cost[static_cast<std::size_t>(name.stage)] += name.cost;
            if (slot == 0) {
                ++countsA[name.groupA];
            } else {
                ++countsB[name.groupB];
            }
        }
    }
    // Groups can be judged only once both slots of every camper are counted.
    score.unmet += groupsUnmet(camp.groupsA, countsA) + groupsUnmet(camp.groupsB, countsB);
    return score;
}

bool isAllowed(const CampOptions& camp, const Assignment& assignment) {
    if (static_cast<int>(assignment.trackA.size()) != camp.camperCount()) return false;
    if (static_cast<int>(assignment.trackB.size()) != camp.camperCount()) return false;
    for (int i = 0; i < camp.camperCount(); ++i) {
        int a = assignment.trackA[i];
        int b = assignment.trackB[i];
        if (!optionFits(camp.campers[i], a, true) || !optionFits(camp.campers[i], b, false)) {
            return false;
        }
        // Both slots index the same list, so equal indexes would give the camper one option twice.
        if (a != kNoTrack && a == b) return false;
    }
    return true;
}
