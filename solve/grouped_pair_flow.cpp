// solvePairFlowByGroups: the pair flow of a big camp by a network that grows
// with what is contested, not with the campers.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "solve/camper_groups.h"
#include "solve/camper_threads.h"
#include "solve/min_cost_flow.h"
#include "solve/pair_flow.h"
#include "solve/pair_network.h"
#include "solve/pair_prices.h"
#include "solve/unmet_curves.h"

namespace {

// A name whose head count in the sample lies within this share of the edge
// of its cheapest counts is contested from the start.
constexpr double kCountMargin = 0.1;

// After this many networks every camper keeps every option, and every name
// is contested: that network is the whole one, its alike campers merged,
// and its optimum needs no further proof.
constexpr int kRounds = 8;

struct FirstPrices {
    PairPrices prices;
    std::vector<char> contested;
};

// Every so many-th camper, with every bound scaled down alike.
CampOptions sampleOf(const CampOptions& camp, int every) {
    CampOptions sample;
    const double share = 1.0 / every;
    auto scaledGroups = [&](std::vector<TrackGroup> groups) {
        for (TrackGroup& group : groups) {
            for (TrackBounds& bounds : group.entries) {
                bounds.minimum = static_cast<int>(std::lround(bounds.minimum * share));
                bounds.maximum = static_cast<int>(std::lround(bounds.maximum * share));
            }
        }
        return groups;
    };
    sample.groupsA = scaledGroups(camp.groupsA);
    sample.groupsB = scaledGroups(camp.groupsB);
    sample.sameNameB = camp.sameNameB;
    sample.costCeiling = camp.costCeiling;
    sample.stages = camp.stages;
    for (int i = 0; i < camp.camperCount(); i += every) sample.campers.push_back(camp.campers[i]);
    return sample;
}

// Whether a head count, and counts a margin either side of it, cost least.
bool wellInside(const std::vector<long long>& curve, int count) {
    const int last = static_cast<int>(curve.size()) - 1;
    const int low = static_cast<int>(std::floor(count * (1 - kCountMargin)));
    const int high = std::min(last, static_cast<int>(std::ceil(count * (1 + kCountMargin))) + 1);
    const long long least = *std::min_element(curve.begin(), curve.end());
    return curve[low] == least && curve[high] == least;
}

// Prices, and the names contested, in the whole network of a sample: a
// name is left uncontested only where the sample found it free in every
// stage, well inside its bounds.
FirstPrices firstPrices(const CampOptions& camp, const NameNodes& names, long long weight,
                        int sampleCampers) {
    const CampOptions sample = sampleOf(camp, std::max(1, camp.camperCount() / sampleCampers));
    const NameNodes sampleNames(sample);
    const PairNetwork network = solveWholeNetwork(sample, sampleNames, weight);
    FirstPrices first;
    first.prices = network.prices;
    first.contested.assign(static_cast<std::size_t>(names.count()), 1);
    if (!network.solved) {
        first.prices.assign(static_cast<std::size_t>(camp.stages), StagePrices());
        for (StagePrices& stage : first.prices) stage.ofName.assign(first.contested.size(), 0);
        return first;
    }
    std::vector<int> counts;
    pairsCost(sample, sampleNames, network.pairs, weight, counts);
    for (int n = 0; n < names.count(); ++n) {
        bool free = wellInside(sampleNames.curveOf(n), counts[n]);
        for (const StagePrices& stage : network.prices) {
            free = free && stage.ofName[n] == stage.unplaced;
        }
        first.contested[n] = !free;
    }
    return first;
}

// A camper the proof fails for the first time keeps the options of its
// pairs within this much of its cheapest, in the first stage, at the new
// prices; the second time, every option. Prices rarely move by more than a
// choice between networks, and fewer options make far fewer groups.
constexpr long long kFailedMargin = 1;

// What the rounds know of each camper: the options it keeps, whether it
// may still be settled, whether it is in the network's groups and, if not,
// the pair it is settled in.
struct CamperState {
    std::vector<std::uint8_t> kept;
    std::vector<char> settleable;
    std::vector<char> grouped;
    std::vector<NamePair> settledPair;
    std::vector<std::uint8_t> failures;

    explicit CamperState(std::size_t campers)
        : kept(campers, 0),
          settleable(campers, 1),
          grouped(campers, 1),
          settledPair(campers),
          failures(campers, 0) {}

    // Keeps the options of its cheapest pairs at these prices too, stage by
    // stage; settled while they are only one pair's. Prices are whole
    // numbers and so are costs, so most campers' cheapest pair is one of a
    // kind.
    void update(const CheapestPairs& cheapest, int i) {
        kept[i] |= cheapest.options;
        grouped[i] = !settleable[i] || kept[i] != optionsOf(cheapest.first);
        settledPair[i] = cheapest.first;
    }

    // The proof failed for the camper: it is never settled again.
    void widen(const CampOptions& camp, const NameNodes& names, const PairPrices& prices,
               long long weight, int i) {
        settleable[i] = 0;
        grouped[i] = 1;
        if (++failures[i] > 1) {
            kept[i] = 0xFF;
            return;
        }
        kept[i] |= nearCheapestOptions(camp.campers[i], names, prices, weight, kFailedMargin);
    }

    void keepEverything(int i) {
        kept[i] = 0xFF;
        settleable[i] = 0;
        grouped[i] = 1;
    }
};

// Every camper's cheapest pairs at these prices, and whether its pair (if
// given) is one of them.
std::vector<CheapestPairs> cheapestOfAll(const CampOptions& camp, const NameNodes& names,
                                         const PairPrices& prices, long long weight,
                                         const std::vector<NamePair>* pairs) {
    std::vector<CheapestPairs> cheapest(camp.campers.size());
    forCampersInParallel(camp.camperCount(), [&](int begin, int end) {
        for (int i = begin; i < end; ++i) {
            cheapest[i] = cheapestPairs(camp.campers[i], names, prices, weight,
                                        pairs ? &(*pairs)[i] : nullptr);
        }
    });
    return cheapest;
}

// One group's node and arcs: an arc per entry taking up to one unit of each
// member, slot-only entries under a node of their own when there are two
// or more of a kind, and the slots left without a track. Returns the first
// entry arc; the entries' arcs follow one another.
int addGroup(MinCostFlow& flow, const CamperGroups& groups, int g, const std::vector<int>& node,
             int sink, long long weight) {
    const int members = groups.memberCount(g);
    const int groupNode = flow.addNode(2 * members);
    const GroupEntry* entries = groups.entries(g);
    const int count = groups.entryCount(g);
    auto parentFor = [&](NameKind kind) {
        int ofKind = 0;
        for (int k = 0; k < count; ++k) ofKind += entries[k].kind == kind;
        if (ofKind < 2) return groupNode;
        int parent = flow.addNode(0);
        flow.addArc(groupNode, parent, members, 0);
        return parent;
    };
    const int parentA = parentFor(NameKind::TrackAOnly);
    const int parentB = parentFor(NameKind::TrackBOnly);
    int firstArc = -1;
    for (int k = 0; k < count; ++k) {
        const int from = entries[k].kind == NameKind::TrackAOnly   ? parentA
                         : entries[k].kind == NameKind::TrackBOnly ? parentB
                                                                   : groupNode;
        const int arc = flow.addArc(from, node[entries[k].target], members, entries[k].cost,
                                    entries[k].stage);
        if (firstArc < 0) firstArc = arc;
    }
    flow.addArc(groupNode, sink, 2 * members, weight);
    return firstArc;
}

// Hands a group's units to its members: lined up Track A only first, then
// shared, then unplaced, then Track B only, member m takes units m and
// m + members. No entry has more units than members, nor either slot-only
// kind, so no member gets one entry twice, nor two names of one slot-only
// kind; all members' pairs cost alike, so each is a cheapest one.
void shareOut(const CamperGroups& groups, int g, const MinCostFlow& flow, int firstArc,
              std::vector<int>& units, std::vector<NamePair>& pairs) {
    const int members = groups.memberCount(g);
    const GroupEntry* entries = groups.entries(g);
    const int count = groups.entryCount(g);
    units.clear();  // the entry of each unit, -1 for unplaced
    auto lineUp = [&](NameKind kind) {
        for (int k = 0; k < count; ++k) {
            if (entries[k].kind == kind) units.insert(units.end(), flow.flowOn(firstArc + k), k);
        }
    };
    lineUp(NameKind::TrackAOnly);
    lineUp(NameKind::Shared);
    std::size_t placedB = 0;
    for (int k = 0; k < count; ++k) {
        if (entries[k].kind == NameKind::TrackBOnly) placedB += flow.flowOn(firstArc + k);
    }
    units.resize(2 * static_cast<std::size_t>(members) - placedB, -1);
    lineUp(NameKind::TrackBOnly);
    for (int m = 0; m < members; ++m) {
        const int i = groups.members(g)[m];
        int a = units[m] < 0 ? kNoTrack : groups.optionOf(i, units[m]);
        int b = units[m + members] < 0 ? kNoTrack : groups.optionOf(i, units[m + members]);
        if (a == kNoTrack || (b != kNoTrack && b < a)) std::swap(a, b);
        pairs[i] = {a, b};
    }
}

struct GroupedNetwork {
    std::vector<NamePair> pairs;
    PairPrices prices;
    bool solved = false;
};

// The network of the contested names, one node for the uncontested ones of
// each kind (free, so their arcs to the sink cost nothing), the settled
// campers' units entering where their pairs put them, and the groups.
GroupedNetwork solveGrouped(const CampOptions& camp, const NameNodes& names,
                            const std::vector<char>& contested, const CamperState& state,
                            long long weight) {
    const CamperGroups groups(camp.campers, names, contested, state.kept, state.grouped);
    MinCostFlow flow(camp.stages);
    const int units = 2 * camp.camperCount();
    const int sink = flow.addNode(-units);
    std::vector<int> node(static_cast<std::size_t>(names.count()) + 3, -1);
    for (int n = 0; n < names.count(); ++n) {
        if (!contested[n]) continue;
        node[n] = flow.addNode(0);
        flow.addConvexArcs(node[n], sink, scaled(names.curveOf(n), weight));
    }
    for (NameKind kind : {NameKind::Shared, NameKind::TrackAOnly, NameKind::TrackBOnly}) {
        const int target = uncontestedTarget(names.count(), kind);
        node[target] = flow.addNode(0);
        flow.addArc(node[target], sink, units, 0);
    }
    for (int i = 0; i < camp.camperCount(); ++i) {
        if (state.grouped[i]) continue;
        for (int option : {state.settledPair[i].first, state.settledPair[i].second}) {
            if (option == kNoTrack) {
                flow.addSupply(sink, 1);
                continue;
            }
            const NameOption& name = camp.campers[i][option];
            const int n = names.indexOf(name);
            flow.addSupply(node[contested[n] ? n : uncontestedTarget(names.count(), kindOf(name))],
                           1);
        }
    }
    std::vector<int> firstArc(static_cast<std::size_t>(groups.count()));
    for (int g = 0; g < groups.count(); ++g) {
        firstArc[g] = addGroup(flow, groups, g, node, sink, weight);
    }
    GroupedNetwork network;
    if (!flow.solve()) return network;  // cannot happen: every unit may go unplaced
    network.solved = true;
    network.pairs = state.settledPair;
    std::vector<int> lineUp;
    for (int g = 0; g < groups.count(); ++g) {
        shareOut(groups, g, flow, firstArc[g], lineUp, network.pairs);
    }
    network.prices.resize(static_cast<std::size_t>(camp.stages));
    for (int stage = 0; stage < camp.stages; ++stage) {
        StagePrices& prices = network.prices[stage];
        prices.unplaced = flow.potentialOf(sink, stage);
        for (int n = 0; n < names.count(); ++n) {
            prices.ofName.push_back(contested[n] ? flow.potentialOf(node[n], stage)
                                                 : prices.unplaced);
        }
    }
    return network;
}

// The proof: at the network's prices every camper holds a cheapest pair
// and every name a cheapest head count, stage by stage. Where it fails, the
// name becomes contested and the camper widens its options, never to be
// settled again; every camper also keeps what is cheapest at the new
// prices. True when nothing failed.
bool provenOrWidened(const CampOptions& camp, const NameNodes& names,
                     const GroupedNetwork& network, long long weight,
                     std::vector<char>& contested, CamperState& state) {
    std::vector<int> counts;
    pairsCost(camp, names, network.pairs, weight, counts);
    bool proven = true;
    for (int n = 0; n < names.count(); ++n) {
        if (countFitsPrice(names.curveOf(n), counts[n], n, network.prices, weight)) {
            continue;
        }
        contested[n] = 1;
        proven = false;
    }
    const std::vector<CheapestPairs> cheapest =
        cheapestOfAll(camp, names, network.prices, weight, &network.pairs);
    for (const CheapestPairs& found : cheapest) proven = proven && found.holdsCheapest;
    if (proven) return true;
    for (int i = 0; i < camp.camperCount(); ++i) {
        if (!cheapest[i].holdsCheapest) state.widen(camp, names, network.prices, weight, i);
        state.update(cheapest[i], i);
    }
    return false;
}

}  // namespace

PairFlow solvePairFlowByGroups(const CampOptions& camp, int sampleCampers) {
    return solvePairFlowByGroups(camp, NameNodes(camp), sampleCampers);
}

PairFlow solvePairFlowByGroups(const CampOptions& camp, const NameNodes& names,
                               int sampleCampers) {
    const long long weight = unmetWeight(camp);
    FirstPrices first = firstPrices(camp, names, weight, std::max(1, sampleCampers));
    std::vector<char> contested = std::move(first.contested);
    CamperState state(camp.campers.size());
    const std::vector<CheapestPairs> cheapest =
        cheapestOfAll(camp, names, first.prices, weight, nullptr);
    for (int i = 0; i < camp.camperCount(); ++i) state.update(cheapest[i], i);

    PairFlow result;
    bool solved = false;
    while (!solved) {
        const bool last = result.networksSolved + 1 == kRounds;
        if (last) {
            std::fill(contested.begin(), contested.end(), 1);
            for (int i = 0; i < camp.camperCount(); ++i) state.keepEverything(i);
        }
        GroupedNetwork network = solveGrouped(camp, names, contested, state, weight);
        ++result.networksSolved;
        if (!network.solved) {  // cannot happen; no pairs, and a bound that always holds
            result.pairs.resize(camp.campers.size());
            return result;
        }
        solved = provenOrWidened(camp, names, network, weight, contested, state) || last;
        if (solved) result.pairs = std::move(network.pairs);
    }
    std::vector<int> counts;
    result.bound = pairsCost(camp, names, result.pairs, weight, counts);
    return result;
}
