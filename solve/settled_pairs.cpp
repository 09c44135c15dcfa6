#include "solve/settled_pairs.h"

#include <algorithm>
#include <array>

bool firstChoicePair(const std::vector<NameOption>& options, NamePair& pair) {
    // Options come best rank first, and no later one costs less, stage by
    // stage. Some
    // cheapest pair holds the best name: a pair without it can trade one of
    // its names for it and still fit.
    for (int second = 1; second < static_cast<int>(options.size()); ++second) {
        if (!fitTwoSlots(options[0], options[second])) continue;
        pair = {0, second};
        return true;
    }
    return false;
}

namespace {

StagedCost sum(const StagedCost& a, const StagedCost& b) {
    StagedCost total{};
    for (std::size_t s = 0; s < total.size(); ++s) total[s] = a[s] + b[s];
    return total;
}

}  // namespace

bool isCheapestPair(const std::vector<NameOption>& options, const NamePair& pair,
                    const NameNodes& names, const PairPrices& prices, long long weight) {
    const int stages = static_cast<int>(prices.size());
    StagedCost unplaced{};
    for (int s = 0; s < stages; ++s) unplaced[s] = (s == 0 ? weight : 0) - prices[s].unplaced;
    const int count = static_cast<int>(options.size());
    // A camper has at most one option per choice.
    std::array<StagedCost, camper::kChoices> costs{};
    for (int j = 0; j < count; ++j) {
        const int node = names.indexOf(options[j]);
        for (int s = 0; s < stages; ++s) {
            costs[j][s] = options[j].costIn(s) - prices[s].ofName[node];
        }
    }
    auto costOf = [&](int option) { return option == kNoTrack ? unplaced : costs[option]; };
    const StagedCost held = sum(costOf(pair.first), costOf(pair.second));
    StagedCost cheapest = sum(unplaced, unplaced);
    for (int j = 0; j < count; ++j) {
        cheapest = std::min(cheapest, sum(costs[j], unplaced));
        for (int k = j + 1; k < count; ++k) {
            if (fitTwoSlots(options[j], options[k])) {
                cheapest = std::min(cheapest, sum(costs[j], costs[k]));
            }
        }
    }
    return held <= cheapest;
}
