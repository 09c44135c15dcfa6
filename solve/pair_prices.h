#ifndef MULVO_SOLVE_SETTLED_PAIRS_H
#define MULVO_SOLVE_SETTLED_PAIRS_H

#include <vector>

#include "solve/name_nodes.h"
#include "solve/pair_flow.h"

// What the pair flow's optimum charges for a unit at each name node and for
// a unit left without a track: its dual. A camper's name j then costs
// cost_j - ofName[node of j], and a slot left without a track costs
// unmetWeight - unplaced.
struct PairPrices {
    std::vector<long long> ofName;
    long long unplaced = 0;
};

// A camper's best pair while no name is crowded: its two best-ranked names
// that two slots can hold (at most one name of each slot-only kind). False
// when it has no two such names.
bool firstChoicePair(const std::vector<NameOption>& options, NamePair& pair);

// Whether, at these prices, no other pair the camper could hold (a slot
// left without a track included) costs less than this one; weight is the
// camp's unmetWeight.
bool isCheapestPair(const std::vector<NameOption>& options, const NamePair& pair,
                    const NameNodes& names, const PairPrices& prices, long long weight);

#endif
