#ifndef MULVO_SOLVE_PAIR_NETWORK_H
#define MULVO_SOLVE_PAIR_NETWORK_H

#include <vector>

#include "solve/name_nodes.h"
#include "solve/pair_flow.h"
#include "solve/pair_prices.h"

// The pair flow over every camper, one node each: each camper sends two
// units, one arc to each of its names costing the name's cost in its
// stage, and one arc for the slots left without a track; every name node
// pays its weighted unmet curve. Its cost counts, stage by stage, the
// places and, in the first, every name's weighted unmet above what it has
// at no campers.
struct PairNetwork {
    std::vector<NamePair> pairs;  // of each camper in the network, in camper order
    StagedCost cost{};
    PairPrices prices;
    bool solved = false;
};

// Only the campers not marked settled have nodes; the settled ones' units
// enter the network at their names (settledUnits, by name node).
PairNetwork solveNetwork(const CampOptions& camp, const NameNodes& names,
                         const std::vector<char>& settled, const std::vector<int>& settledUnits,
                         long long weight);

PairNetwork solveWholeNetwork(const CampOptions& camp, const NameNodes& names, long long weight);

// What the pairs cost as the pair flow counts them, stage by stage: the
// places, and in the first the slots left without a track and every name's
// unmet at the head count they give, weighted; counts receives each name's
// head count.
StagedCost pairsCost(const CampOptions& camp, const NameNodes& names,
                    const std::vector<NamePair>& pairs, long long weight, std::vector<int>& counts);

#endif
