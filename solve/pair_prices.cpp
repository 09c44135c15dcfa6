#include "solve/pair_prices.h"

#include <algorithm>

namespace {

StagedCost sum(const StagedCost& a, const StagedCost& b) {
    StagedCost total{};
    for (std::size_t s = 0; s < total.size(); ++s) total[s] = a[s] + b[s];
    return total;
}

// What each option and a slot left without a track cost at these prices,
// stage by stage.
struct PricedOptions {
    StagedCost of[kMostOptions];
    int count;
    StagedCost unplaced;
};

PricedOptions priced(const std::vector<NameOption>& options, const NameNodes& names,
                     const PairPrices& prices, long long weight) {
    PricedOptions p{};
    const int stages = static_cast<int>(prices.size());
    p.count = static_cast<int>(options.size());
    for (int s = 0; s < stages; ++s) p.unplaced[s] = (s == 0 ? weight : 0) - prices[s].unplaced;
    for (int j = 0; j < p.count; ++j) {
        const int node = names.indexOf(options[j]);
        for (int s = 0; s < stages; ++s) {
            p.of[j][s] = options[j].costIn(s) - prices[s].ofName[node];
        }
    }
    return p;
}

// The cheapest pair's cost; visit(j, k, cost) sees every pair, kNoTrack
// standing for a slot left without a track.
template <typename Visit>
StagedCost cheapestPair(const std::vector<NameOption>& options, const PricedOptions& p,
                        Visit visit) {
    StagedCost cheapest = sum(p.unplaced, p.unplaced);
    visit(kNoTrack, kNoTrack, cheapest);
    for (int j = 0; j < p.count; ++j) {
        const StagedCost alone = sum(p.of[j], p.unplaced);
        cheapest = std::min(cheapest, alone);
        visit(j, kNoTrack, alone);
        for (int k = j + 1; k < p.count; ++k) {
            if (!fitTwoSlots(options[j], options[k])) continue;
            const StagedCost both = sum(p.of[j], p.of[k]);
            cheapest = std::min(cheapest, both);
            visit(j, k, both);
        }
    }
    return cheapest;
}

}  // namespace

bool isCheapestPair(const std::vector<NameOption>& options, const NamePair& pair,
                    const NameNodes& names, const PairPrices& prices, long long weight) {
    const PricedOptions p = priced(options, names, prices, weight);
    auto costOf = [&](int option) { return option == kNoTrack ? p.unplaced : p.of[option]; };
    const StagedCost held = sum(costOf(pair.first), costOf(pair.second));
    return held <= cheapestPair(options, p, [](int, int, const StagedCost&) {});
}

CheapestPairs cheapestPairs(const std::vector<NameOption>& options, const NameNodes& names,
                            const PairPrices& prices, long long weight, const NamePair* held) {
    const PricedOptions p = priced(options, names, prices, weight);
    CheapestPairs found;
    StagedCost least{};
    bool any = false;
    cheapestPair(options, p, [&](int j, int k, const StagedCost& cost) {
        if (any && least < cost) return;
        if (!any || cost < least) {  // a new cheapest: the earlier ties no longer count
            least = cost;
            found.options = 0;
            found.first = {j, k};
            any = true;
        }
        found.options |= optionsOf({j, k});
    });
    if (held) {
        auto costOf = [&](int option) { return option == kNoTrack ? p.unplaced : p.of[option]; };
        found.holdsCheapest = sum(costOf(held->first), costOf(held->second)) <= least;
    }
    return found;
}

std::uint8_t nearCheapestOptions(const std::vector<NameOption>& options, const NameNodes& names,
                                 const PairPrices& prices, long long weight, long long margin) {
    const PricedOptions p = priced(options, names, prices, weight);
    const long long least = cheapestPair(options, p, [](int, int, const StagedCost&) {})[0];
    std::uint8_t near = 0;
    cheapestPair(options, p, [&](int j, int k, const StagedCost& cost) {
        if (cost[0] <= least + margin) near |= optionsOf({j, k});
    });
    return near;
}

std::uint8_t optionsOf(const NamePair& pair) {
    std::uint8_t bits = 0;
    for (int option : {pair.first, pair.second}) {
        if (option != kNoTrack) bits |= static_cast<std::uint8_t>(1u << option);
    }
    return bits;
}

bool countFitsPrice(const std::vector<long long>& curve, int count, int node,
                    const PairPrices& prices, long long weight) {
    // A unit at the name earns its price, one left at the sink earns the
    // unplaced price: in the first stage the name's curve steps either side
    // of the count must straddle the difference.
    auto worthIn = [&](std::size_t s) { return prices[s].unplaced - prices[s].ofName[node]; };
    const long long worth = worthIn(0);
    const bool hasFewer = count > 0;
    const bool hasMore = count + 1 < static_cast<int>(curve.size());
    const long long fewerStep = hasFewer ? weight * (curve[count] - curve[count - 1]) : 0;
    const long long moreStep = hasMore ? weight * (curve[count + 1] - curve[count]) : 0;
    if ((hasFewer && fewerStep > worth) || (hasMore && moreStep < worth)) return false;
    // A step that costs exactly the difference is still free in the later
    // stages, where it costs nothing: there a unit at the name must be worth
    // at least one at the sink to keep the count from falling, and at most
    // that to keep it from rising.
    bool fewerFree = hasFewer && fewerStep == worth;
    bool moreFree = hasMore && moreStep == worth;
    for (std::size_t s = 1; s < prices.size(); ++s) {
        const long long later = worthIn(s);
        if ((fewerFree && later < 0) || (moreFree && later > 0)) return false;
        fewerFree = fewerFree && later == 0;
        moreFree = moreFree && later == 0;
    }
    return true;
}
