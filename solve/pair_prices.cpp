#include "solve/settled_pairs.h"

#include <algorithm>

bool firstChoicePair(const std::vector<NameOption>& options, NamePair& pair) {
    // Options come best rank first, and no later one costs less. Some
    // cheapest pair holds the best name: a pair without it can trade one of
    // its names for it and still fit.
    for (int second = 1; second < static_cast<int>(options.size()); ++second) {
        if (!fitTwoSlots(options[0], options[second])) continue;
        pair = {0, second};
        return true;
    }
    return false;
}

bool isCheapestPair(const std::vector<NameOption>& options, const NamePair& pair,
                    const NameNodes& names, const PairPrices& prices, long long weight) {
    const long long unplaced = weight - prices.unplaced;
    auto costOf = [&](int option) {
        if (option == kNoTrack) return unplaced;
        const NameOption& name = options[option];
        return name.cost - prices.ofName[names.indexOf(name)];
    };
    const long long held = costOf(pair.first) + costOf(pair.second);
    long long cheapest = 2 * unplaced;
    const int count = static_cast<int>(options.size());
    for (int j = 0; j < count; ++j) {
        cheapest = std::min(cheapest, costOf(j) + unplaced);
        for (int k = j + 1; k < count; ++k) {
            if (fitTwoSlots(options[j], options[k])) {
                cheapest = std::min(cheapest, costOf(j) + costOf(k));
            }
        }
    }
    return held <= cheapest;
}
