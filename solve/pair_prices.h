#ifndef MULVO_SOLVE_PAIR_PRICES_H
#define MULVO_SOLVE_PAIR_PRICES_H

#include <cstdint>
#include <vector>

#include "solve/name_nodes.h"
#include "solve/pair_flow.h"

// What the pair flow's optimum charges, in one stage, for a unit at each
// name node and for a unit left without a track: its dual. A camper's name
// j then costs its cost there less ofName[node of j], and a slot left
// without a track costs unmetWeight (in the first stage; 0 in the others)
// less unplaced.
struct StagePrices {
    std::vector<long long> ofName;
    long long unplaced = 0;
};

// The prices of every stage of the method, the first stage's first.
using PairPrices = std::vector<StagePrices>;

// Whether, at these prices, no other pair the camper could hold (a slot
// left without a track included) costs less than this one, stage by stage:
// less in a stage where the two tie in every earlier one. Weight is the
// camp's unmetWeight.
bool isCheapestPair(const std::vector<NameOption>& options, const NamePair& pair,
                    const NameNodes& names, const PairPrices& prices, long long weight);

// At these prices: a bit for each of the camper's options that some
// cheapest pair holds (cheapest stage by stage, as above), the first
// cheapest pair and, where a held pair is given, whether it is a cheapest
// one (isCheapestPair in the same pass).
struct CheapestPairs {
    std::uint8_t options = 0;
    NamePair first;
    bool holdsCheapest = false;
};
CheapestPairs cheapestPairs(const std::vector<NameOption>& options, const NameNodes& names,
                            const PairPrices& prices, long long weight,
                            const NamePair* held = nullptr);

// The bits of the options that pairs within margin of the cheapest hold, in
// the first stage.
std::uint8_t nearCheapestOptions(const std::vector<NameOption>& options, const NameNodes& names,
                                 const PairPrices& prices, long long weight, long long margin);

// The bits of the options a pair holds.
std::uint8_t optionsOf(const NamePair& pair);

// Whether a name's head count is a cheapest one at its prices: one camper
// fewer or more would not cost less, stage by stage. The pair flow's
// optimum holds the count of every name so, and every camper in a cheapest
// pair; pairs that do both are an optimum whatever network found them.
bool countFitsPrice(const std::vector<long long>& curve, int count, int node,
                    const PairPrices& prices, long long weight);

#endif
