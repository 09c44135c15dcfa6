#ifndef MULVO_SOLVE_PAIR_PRICES_H
#define MULVO_SOLVE_PAIR_PRICES_H

#include <cstdint>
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

// Whether, at these prices, no other pair the camper could hold (a slot
// left without a track included) costs less than this one; weight is the
// camp's unmetWeight.
bool isCheapestPair(const std::vector<NameOption>& options, const NamePair& pair,
                    const NameNodes& names, const PairPrices& prices, long long weight);

// At these prices: a bit for each of the camper's options that some pair
// within `margin` of its cheapest holds, and a cheapest pair.
struct NearCheapest {
    std::uint8_t options = 0;
    NamePair cheapest;
};
NearCheapest nearCheapestOptions(const std::vector<NameOption>& options, const NameNodes& names,
                                 const PairPrices& prices, long long weight, long long margin);

// The bits of the options a pair holds.
std::uint8_t optionsOf(const NamePair& pair);

// Whether a name's head count is a cheapest one at its price: one camper
// fewer or more would not cost less. The pair flow's optimum holds the
// count of every name so, and every camper in a cheapest pair; pairs that
// do both are an optimum whatever network found them.
bool countFitsPrice(const std::vector<long long>& curve, int count, long long namePrice,
                    const PairPrices& prices, long long weight);

#endif
