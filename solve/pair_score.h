#ifndef MULVO_SOLVE_PAIR_SCORE_H
#define MULVO_SOLVE_PAIR_SCORE_H

#include <array>

#include "solve/assignment.h"
#include "solve/camp_options.h"

// The track a camper holds in a slot (its key in the slot's name index),
// or -1 for none.
int heldTrack(const CampOptions& camp, const Assignment& assignment, int camper, bool slotA);

// How many pairs of the camp's requests an assignment does not keep, in
// each slot.
struct PairScore {
    std::array<long long, 2> notKept{};
    long long total() const { return notKept[0] + notKept[1]; }
};

PairScore pairScoreOf(const CampOptions& camp, const Assignment& assignment);

// An optimal method's figures with the pairs, stage by stage, compared as
// StagedCost is: the best total's one stage holds the unmet requirements at
// requestUnmetWeight, the places' costs and the pairs' costs; the
// fairest's stages are weighted()'s, and the pairs' costs come last.
using RequestCost = std::array<long long, kMaxStages + 1>;

// An unmet requirement outweighs every other difference in the best
// total's stage: more than two places per camper at the cost ceiling and
// every pair left unkept in both slots together.
long long requestUnmetWeight(const CampOptions& camp);

RequestCost requestCostOf(const CampOptions& camp, const Score& score, const PairScore& pairs);

#endif
