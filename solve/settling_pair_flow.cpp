// solvePairFlowSettlingFirst: the pair flow of a big camp whose campers
// mostly keep their two best names.
#include <algorithm>

#include "solve/camper_threads.h"
#include "solve/pair_flow.h"
#include "solve/pair_network.h"
#include "solve/pair_prices.h"

namespace {

// Each round of settling frees the campers whose settled pair the prices
// show to be wrong; past this many rounds the groups take over.
constexpr int kSettleRounds = 8;

// The network of the campers not settled is solved as it stands only up to
// this many campers (37,000 take a third of a second); past it the groups
// are quicker: LEMON's time grows far faster than the network, and a
// million campers of skewed demand left half of them unsettled.
constexpr int kSettledNetworkMost = 50000;

// A camper's best pair while no name is crowded: its two best-ranked names
// that two slots can hold (at most one name of each slot-only kind). False
// when it has no two such names.
bool firstChoicePair(const std::vector<NameOption>& options, NamePair& pair) {
    // Options come best rank first, and no later one costs less, stage by
    // stage. Some cheapest pair holds the best name: a pair without it can
    // trade one of its names for it and still fit.
    for (int second = 1; second < static_cast<int>(options.size()); ++second) {
        if (!fitTwoSlots(options[0], options[second])) continue;
        pair = {0, second};
        return true;
    }
    return false;
}

long long unmetAtNoCampers(const NameNodes& names) {
    long long unmet = 0;
    for (int n = 0; n < names.count(); ++n) unmet += names.curveOf(n)[0];
    return unmet;
}

// The whole answer from one network: its unsettled campers' pairs in their
// places, the settled ones' first-choice pairs and their costs.
PairFlow assemble(const CampOptions& camp, const NameNodes& names, const PairNetwork& network,
                  const std::vector<char>& settled, const std::vector<NamePair>& firstPairs,
                  long long weight, int networksSolved) {
    PairFlow result;
    result.networksSolved = networksSolved;
    result.pairs.resize(static_cast<std::size_t>(camp.camperCount()));
    result.bound = network.cost;
    result.bound[0] += weight * unmetAtNoCampers(names);
    std::size_t next = 0;
    for (int i = 0; i < camp.camperCount(); ++i) {
        if (!settled[i]) {
            result.pairs[i] = network.pairs[next++];
            continue;
        }
        result.pairs[i] = firstPairs[i];
        for (int option : {firstPairs[i].first, firstPairs[i].second}) {
            const NameOption& name = camp.campers[i][option];
            result.bound[name.stage] += name.cost;
        }
    }
    return result;
}

// Head counts of the name nodes if the campers marked held their
// first-choice pairs.
std::vector<int> firstChoiceCounts(const CampOptions& camp, const NameNodes& names,
                                   const std::vector<NamePair>& firstPairs,
                                   const std::vector<char>& marked) {
    std::vector<int> counts(static_cast<std::size_t>(names.count()), 0);
    for (int i = 0; i < camp.camperCount(); ++i) {
        if (!marked[i]) continue;
        for (int option : {firstPairs[i].first, firstPairs[i].second}) {
            ++counts[names.indexOf(camp.campers[i][option])];
        }
    }
    return counts;
}

// Which campers to settle first, judged at the head counts first-choice
// pairs give: those holding a first-choice pair whose names are not above a
// maximum, and whose next choice is no name below a minimum.
std::vector<char> firstSettled(const CampOptions& camp, const NameNodes& names,
                               const std::vector<NamePair>& firstPairs,
                               const std::vector<char>& hasPair) {
    std::vector<int> counts = firstChoiceCounts(camp, names, firstPairs, hasPair);
    std::vector<char> crowded(counts.size(), 0), short_(counts.size(), 0);
    for (int n = 0; n < names.count(); ++n) {
        const std::vector<long long>& curve = names.curveOf(n);
        const int count = counts[n];
        crowded[n] = count > 0 && curve[count] > curve[count - 1];
        short_[n] = count + 1 < static_cast<int>(curve.size()) && curve[count + 1] < curve[count];
    }
    std::vector<char> settled(static_cast<std::size_t>(camp.camperCount()), 0);
    for (int i = 0; i < camp.camperCount(); ++i) {
        if (!hasPair[i]) continue;
        const auto& options = camp.campers[i];
        bool settle = !crowded[names.indexOf(options[firstPairs[i].first])] &&
                      !crowded[names.indexOf(options[firstPairs[i].second])];
        // A short name is filled most cheaply from the choice just past a
        // camper's pair; the prices free whoever else it needs.
        const std::size_t next = static_cast<std::size_t>(firstPairs[i].second) + 1;
        if (next < options.size()) settle = settle && !short_[names.indexOf(options[next])];
        settled[i] = settle;
    }
    return settled;
}

// Frees every settled camper that some other pair would serve better at the
// network's prices; returns how many were freed. The campers are judged on
// a few threads, each its own.
int freeMispriced(const CampOptions& camp, const NameNodes& names, const PairPrices& prices,
                  const std::vector<NamePair>& firstPairs, long long weight,
                  std::vector<char>& settled, std::vector<int>& settledUnits) {
    std::vector<char> mispriced(settled.size(), 0);
    forCampersInParallel(camp.camperCount(), [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            mispriced[i] = settled[i] &&
                           !isCheapestPair(camp.campers[i], firstPairs[i], names, prices, weight);
        }
    });
    int freed = 0;
    for (int i = 0; i < camp.camperCount(); ++i) {
        if (!mispriced[i]) continue;
        const auto& options = camp.campers[i];
        settled[i] = 0;
        --settledUnits[names.indexOf(options[firstPairs[i].first])];
        --settledUnits[names.indexOf(options[firstPairs[i].second])];
        ++freed;
    }
    return freed;
}

}  // namespace

PairFlow solvePairFlowSettlingFirst(const CampOptions& camp) {
    const NameNodes names(camp);
    const long long weight = unmetWeight(camp);
    std::vector<NamePair> firstPairs(static_cast<std::size_t>(camp.camperCount()));
    std::vector<char> hasPair(firstPairs.size(), 0);
    for (int i = 0; i < camp.camperCount(); ++i) {
        hasPair[i] = firstChoicePair(camp.campers[i], firstPairs[i]);
    }
    std::vector<char> settled = firstSettled(camp, names, firstPairs, hasPair);
    std::vector<int> settledUnits = firstChoiceCounts(camp, names, firstPairs, settled);
    int networks = 0;
    while (networks < kSettleRounds) {
        const auto unsettled = std::count(settled.begin(), settled.end(), 0);
        if (unsettled > kSettledNetworkMost) break;
        PairNetwork network = solveNetwork(camp, names, settled, settledUnits, weight);
        ++networks;
        if (!network.solved) break;
        // Prices under which every settled camper's pair is a cheapest one
        // prove the whole flow optimal, settled campers included.
        if (freeMispriced(camp, names, network.prices, firstPairs, weight, settled,
                          settledUnits) == 0) {
            return assemble(camp, names, network, settled, firstPairs, weight, networks);
        }
    }
    PairFlow grouped = solvePairFlowByGroups(camp, names);
    grouped.networksSolved += networks;
    return grouped;
}
