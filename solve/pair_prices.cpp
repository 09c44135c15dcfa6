#include "solve/pair_prices.h"

#include <algorithm>

namespace {

// What each option and a slot left without a track cost at these prices.
struct PricedOptions {
    long long of[camper::kChoices + 1];
    int count;
    long long unplaced;
};

PricedOptions priced(const std::vector<NameOption>& options, const NameNodes& names,
                     const PairPrices& prices, long long weight) {
    PricedOptions p{};
    p.count = static_cast<int>(std::min<std::size_t>(options.size(), camper::kChoices));
    p.unplaced = weight - prices.unplaced;
    for (int j = 0; j < p.count; ++j) {
        p.of[j] = options[j].cost - prices.ofName[names.indexOf(options[j])];
    }
    return p;
}

// The cheapest pair's cost; visit(j, k, cost) sees every pair, kNoTrack
// standing for a slot left without a track.
template <typename Visit>
long long cheapestPair(const std::vector<NameOption>& options, const PricedOptions& p,
                       Visit visit) {
    long long cheapest = 2 * p.unplaced;
    visit(kNoTrack, kNoTrack, cheapest);
    for (int j = 0; j < p.count; ++j) {
        cheapest = std::min(cheapest, p.of[j] + p.unplaced);
        visit(j, kNoTrack, p.of[j] + p.unplaced);
        for (int k = j + 1; k < p.count; ++k) {
            if (!fitTwoSlots(options[j], options[k])) continue;
            cheapest = std::min(cheapest, p.of[j] + p.of[k]);
            visit(j, k, p.of[j] + p.of[k]);
        }
    }
    return cheapest;
}

}  // namespace

bool isCheapestPair(const std::vector<NameOption>& options, const NamePair& pair,
                    const NameNodes& names, const PairPrices& prices, long long weight) {
    const PricedOptions p = priced(options, names, prices, weight);
    auto costOf = [&](int option) { return option == kNoTrack ? p.unplaced : p.of[option]; };
    const long long held = costOf(pair.first) + costOf(pair.second);
    return held <= cheapestPair(options, p, [](int, int, long long) {});
}

NearCheapest nearCheapestOptions(const std::vector<NameOption>& options, const NameNodes& names,
                                 const PairPrices& prices, long long weight, long long margin) {
    const PricedOptions p = priced(options, names, prices, weight);
    NearCheapest near;
    long long cheapest = 2 * p.unplaced;
    cheapestPair(options, p, [&](int j, int k, long long cost) {
        if (cost >= cheapest) return;
        cheapest = cost;
        near.cheapest = {j, k};
    });
    cheapestPair(options, p, [&](int j, int k, long long cost) {
        if (cost <= cheapest + margin) near.options |= optionsOf({j, k});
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

bool countFitsPrice(const std::vector<long long>& curve, int count, long long namePrice,
                    const PairPrices& prices, long long weight) {
    // A unit at the name earns namePrice, one left at the sink earns
    // prices.unplaced: the name's curve steps must straddle the difference.
    const long long worth = prices.unplaced - namePrice;
    const bool fewerCostsMore = count == 0 || weight * (curve[count] - curve[count - 1]) <= worth;
    const bool moreCostsMore = count + 1 >= static_cast<int>(curve.size()) ||
                               weight * (curve[count + 1] - curve[count]) >= worth;
    return fewerCostsMore && moreCostsMore;
}
