#include "solve/pair_flow.h"

#include <algorithm>

#include "solve/min_cost_flow.h"
#include "solve/name_nodes.h"
#include "solve/settled_pairs.h"
#include "solve/unmet_curves.h"

namespace {

// From this many campers the pair flow first settles the campers it can
// (see solvePairFlowSettlingFirst). Smaller camps solve the whole network,
// which takes well under a second there.
constexpr int kSettleFrom = 200000;
// A method of several stages solves the network once per stage, so
// settling pays from fewer campers (measured: a quarter of the whole
// network's time at 10,000 campers, a tenth at 100,000).
constexpr int kSettleStagesFrom = 10000;

// Each round of settling frees the campers whose settled pair the prices
// show to be wrong; past this many rounds the whole network is solved.
constexpr int kSettleRounds = 8;

// The node a camper's names of one slot-only kind hang from: the camper
// itself when it has one such name, else a node passing on one unit only.
int slotOnlyParent(MinCostFlow& flow, int camperNode, const std::vector<NameOption>& options,
                   NameKind kind) {
    int namesOfKind = 0;
    for (const NameOption& name : options) namesOfKind += kindOf(name) == kind;
    if (namesOfKind < 2) return camperNode;
    int parent = flow.addNode(0);
    flow.addArc(camperNode, parent, 1, 0);
    return parent;
}

// A camper's two units: one arc to each of its names, costing the name's
// cost, and one arc for the slots left without a track. The name arcs are
// added one after another, in the order of the names; returns the first.
int addCamper(MinCostFlow& flow, const std::vector<NameOption>& options, const NameNodes& names,
              const std::vector<int>& nameNode, int sink, long long weight) {
    int camperNode = flow.addNode(2);
    int parentA = slotOnlyParent(flow, camperNode, options, NameKind::TrackAOnly);
    int parentB = slotOnlyParent(flow, camperNode, options, NameKind::TrackBOnly);
    int firstArc = -1;
    for (const NameOption& name : options) {
        NameKind kind = kindOf(name);
        int from = kind == NameKind::TrackAOnly   ? parentA
                   : kind == NameKind::TrackBOnly ? parentB
                                                  : camperNode;
        int arc = flow.addArc(from, nameNode[names.indexOf(name)], 1, name.cost, name.stage);
        if (firstArc < 0) firstArc = arc;
    }
    flow.addArc(camperNode, sink, 2, weight);
    return firstArc;
}

NamePair pairOf(const MinCostFlow& flow, int firstArc, std::size_t names) {
    NamePair pair;
    for (std::size_t j = 0; j < names; ++j) {
        if (flow.flowOn(firstArc + static_cast<int>(j)) == 0) continue;
        (pair.first == kNoTrack ? pair.first : pair.second) = static_cast<int>(j);
    }
    return pair;
}

// The flow over the unsettled campers; the settled ones' units enter the
// network at their names. Its cost counts the unsettled campers' places and
// every name's weighted unmet above what it has at no campers.
struct PairNetwork {
    std::vector<NamePair> pairs;  // of each unsettled camper, in camper order
    StagedCost cost{};
    PairPrices prices;
    bool solved = false;
};

PairNetwork solveNetwork(const CampOptions& camp, const NameNodes& names,
                         const std::vector<char>& settled, const std::vector<int>& settledUnits,
                         long long weight) {
    MinCostFlow flow(camp.stages);
    const int sink = flow.addNode(-2 * camp.camperCount());
    std::vector<int> nameNode;
    for (int n = 0; n < names.count(); ++n) {
        nameNode.push_back(flow.addNode(settledUnits[n]));
        flow.addConvexArcs(nameNode[n], sink, scaled(names.curveOf(n), weight));
    }
    std::vector<int> unsettled, firstArc;
    for (int i = 0; i < camp.camperCount(); ++i) {
        if (settled[i]) continue;
        unsettled.push_back(i);
        firstArc.push_back(addCamper(flow, camp.campers[i], names, nameNode, sink, weight));
    }

    PairNetwork network;
    network.pairs.resize(unsettled.size());
    if (!flow.solve()) return network;  // cannot happen: every unit may go unplaced
    network.solved = true;
    for (std::size_t k = 0; k < unsettled.size(); ++k) {
        network.pairs[k] = pairOf(flow, firstArc[k], camp.campers[unsettled[k]].size());
    }
    network.prices.resize(static_cast<std::size_t>(camp.stages));
    for (int stage = 0; stage < camp.stages; ++stage) {
        network.cost[stage] = flow.totalCost(stage);
        StagePrices& prices = network.prices[stage];
        for (int n = 0; n < names.count(); ++n) {
            prices.ofName.push_back(flow.potentialOf(nameNode[n], stage));
        }
        prices.unplaced = flow.potentialOf(sink, stage);
    }
    return network;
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
            result.bound[static_cast<std::size_t>(name.stage)] += name.cost;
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
// network's prices; returns how many were freed.
int freeMispriced(const CampOptions& camp, const NameNodes& names, const PairPrices& prices,
                  const std::vector<NamePair>& firstPairs, long long weight,
                  std::vector<char>& settled, std::vector<int>& settledUnits) {
    int freed = 0;
    for (int i = 0; i < camp.camperCount(); ++i) {
        if (!settled[i]) continue;
        const auto& options = camp.campers[i];
        if (isCheapestPair(options, firstPairs[i], names, prices, weight)) continue;
        settled[i] = 0;
        --settledUnits[names.indexOf(options[firstPairs[i].first])];
        --settledUnits[names.indexOf(options[firstPairs[i].second])];
        ++freed;
    }
    return freed;
}

}  // namespace

PairFlow solvePairFlow(const CampOptions& camp) {
    const int settleFrom = camp.stages > 1 ? kSettleStagesFrom : kSettleFrom;
    if (camp.camperCount() >= settleFrom) return solvePairFlowSettlingFirst(camp);
    const NameNodes names(camp);
    const long long weight = unmetWeight(camp);
    const std::vector<char> nobodySettled(static_cast<std::size_t>(camp.camperCount()), 0);
    const std::vector<int> noUnits(static_cast<std::size_t>(names.count()), 0);
    PairNetwork network = solveNetwork(camp, names, nobodySettled, noUnits, weight);
    return assemble(camp, names, network, nobodySettled, {}, weight, 1);
}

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
    std::fill(settled.begin(), settled.end(), 0);
    std::fill(settledUnits.begin(), settledUnits.end(), 0);
    PairNetwork network = solveNetwork(camp, names, settled, settledUnits, weight);
    return assemble(camp, names, network, settled, firstPairs, weight, networks + 1);
}
