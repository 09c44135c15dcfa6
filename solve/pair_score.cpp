/*
 * Turns an assignment into the pairs' figures: the tracks that a pair's campers hold decide
 * whether it is kept in each slot, and the unkept count joins the places' score in the cost by
 * which assignments are compared.
 */
#include "solve/pair_score.h"

int heldTrack(const CampOptions& camp, const Assignment& assignment, int camper, bool slotA) {
    const int option = (slotA ? assignment.trackA : assignment.trackB)[static_cast<std::size_t>(camper)];
    if (option == kNoTrack) return -1;
    const NameOption& held = camp.campers[static_cast<std::size_t>(camper)][static_cast<std::size_t>(option)];
    return camp.trackOfGroup(slotA, slotA ? held.groupA : held.groupB);
}

PairScore pairScoreOf(const CampOptions& camp, const Assignment& assignment) {
    PairScore score;
    for (const PairOption& pair : camp.pairs) {
        for (int slot = 0; slot < 2; ++slot) {
            const int first = heldTrack(camp, assignment, pair.first, slot == 0);
            // Two campers without a track both yield -1, which must not count as sharing: an apart
            // pair is then kept, a together pair is not.
            const bool shared = first >= 0 && first == heldTrack(camp, assignment, pair.second, slot == 0);
            score.notKept[static_cast<std::size_t>(slot)] += shared != pair.together;
        }
    }
    return score;
}

long long requestUnmetWeight(const CampOptions& camp) {
    // A pair can go unkept once in each slot: 3 pairs at cost 2 add 12 to the weight.
    const long long pairTimes = 2 * static_cast<long long>(camp.pairs.size());
    return unmetWeight(camp) + camp.pairCost * pairTimes;
}

RequestCost requestCostOf(const CampOptions& camp, const Score& score, const PairScore& pairs) {
    RequestCost cost{};
    // With the pairs in stage 0 everything is one sum and the later stages stay 0.
    if (camp.pairStage == 0) {
        cost[0] = score.unmet * requestUnmetWeight(camp) + score.cost[0] +
                  camp.pairCost * pairs.total();
        return cost;
    }
    const StagedCost stages = weighted(camp, score);
    for (int s = 0; s < camp.stages; ++s) cost[static_cast<std::size_t>(s)] = stages[static_cast<std::size_t>(s)];
    cost[static_cast<std::size_t>(camp.pairStage)] = camp.pairCost * pairs.total();
    return cost;
}
