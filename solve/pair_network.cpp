/*
 * Turns campers and names into one min-cost flow and reads the solution back as name pairs, stage
 * costs and prices. Units run from a camper, sometimes through a node for one slot-only kind, to a
 * name and on to the sink, or straight to the sink when unplaced. Arc numbers kept while building
 * are what later tells which names a camper got. A separate tally prices given pairs without a
 * flow.
 */
#include "solve/pair_network.h"

#include "solve/min_cost_flow.h"
#include "solve/unmet_curves.h"

namespace {

// The node a camper's names of one slot-only kind hang from: the camper
// itself when it has one such name, else a node passing on one unit only.
int slotOnlyParent(MinCostFlow& flow, int camperNode, const std::vector<NameOption>& options,
                   NameKind kind) {
    int namesOfKind = 0;
    for (const NameOption& name : options) namesOfKind += kindOf(name) == kind;
    // A single name of the kind needs no extra node, since its own arc carries one unit at most.
    // With two or more, the capacity of 1 into the shared parent keeps both units from going to
    // that kind.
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
    // Both parents, with their arcs, are made before this loop, so nothing comes between the name
    // arcs and option j is arc firstArc + j, as pairOf expects.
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

// Two units over arcs of capacity 1 leave at most two names with flow. Flow on options 1 and 3
// gives {1, 3}; on option 2 alone, second stays kNoTrack. A camper without options has firstArc
// -1, which is not read.
NamePair pairOf(const MinCostFlow& flow, int firstArc, std::size_t names) {
    NamePair pair;
    for (std::size_t j = 0; j < names; ++j) {
        if (flow.flowOn(firstArc + static_cast<int>(j)) == 0) continue;
        (pair.first == kNoTrack ? pair.first : pair.second) = static_cast<int>(j);
    }
    return pair;
}

}  // namespace

PairNetwork solveNetwork(const CampOptions& camp, const NameNodes& names,
                         const std::vector<char>& settled, const std::vector<int>& settledUnits,
                         long long weight) {
    MinCostFlow flow(camp.stages);
    // Counts settled campers too, so settledUnits must bring two units for each: with 5 campers, 3
    // of them settled, the sink takes 10, 4 from camper nodes and 6 at the names.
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
        // Index k follows the unsettled campers, and equals the camper number only when nobody is
        // settled.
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

PairNetwork solveWholeNetwork(const CampOptions& camp, const NameNodes& names, long long weight) {
    return solveNetwork(camp, names, std::vector<char>(camp.campers.size(), 0),
                        std::vector<int>(static_cast<std::size_t>(names.count()), 0), weight);
}

StagedCost pairsCost(const CampOptions& camp, const NameNodes& names,
                     const std::vector<NamePair>& pairs, long long weight,
                     std::vector<int>& counts) {
    counts.assign(static_cast<std::size_t>(names.count()), 0);
    StagedCost cost{};
    for (int i = 0; i < camp.camperCount(); ++i) {
        for (int option : {pairs[i].first, pairs[i].second}) {
            if (option == kNoTrack) {
                cost[0] += weight;
                continue;
            }
            const NameOption& name = camp.campers[i][option];
            cost[name.stage] += name.cost;
            ++counts[names.indexOf(name)];
        }
    }
    // Takes the whole curve value, where the flow counts only the change from no campers: for a
    // curve 3, 1, 0, one camper and weight 100, this adds 100 and the flow -200.
    for (int n = 0; n < names.count(); ++n) cost[0] += weight * names.curveOf(n)[counts[n]];
    return cost;
}
