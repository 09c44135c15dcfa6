#include "solve/pair_flow.h"

#include "solve/min_cost_flow.h"
#include "solve/unmet_curves.h"

namespace {

enum class NameKind { Shared, TrackAOnly, TrackBOnly };

NameKind kindOf(const NameOption& name) {
    if (name.groupB < 0) return NameKind::TrackAOnly;
    if (name.groupA < 0) return NameKind::TrackBOnly;
    return NameKind::Shared;
}

// One flow node per track name: a Track A group, or a Track B group whose
// name Track A does not offer.
class NameNodes {
public:
    explicit NameNodes(const CampOptions& camp) : camp_(camp) {
        indexOfB_.assign(camp.groupsB.size(), -1);
        for (std::size_t g = 0; g < camp.groupsA.size(); ++g) {
            if (camp.sameNameB[g] >= 0) indexOfB_[camp.sameNameB[g]] = static_cast<int>(g);
        }
        int next = static_cast<int>(camp.groupsA.size());
        for (std::size_t g = 0; g < indexOfB_.size(); ++g) {
            if (indexOfB_[g] >= 0) continue;
            indexOfB_[g] = next++;
            onlyB_.push_back(static_cast<int>(g));
        }
        demand_.assign(static_cast<std::size_t>(next), 0);
    }

    int indexOf(const NameOption& name) const {
        return name.groupA >= 0 ? name.groupA : indexOfB_[name.groupB];
    }
    void countDemand(const NameOption& name) { ++demand_[indexOf(name)]; }
    int count() const { return static_cast<int>(demand_.size()); }

    // Unmet requirements at each head count its campers can give it.
    std::vector<long long> curveOf(int index) const {
        int groupsA = static_cast<int>(camp_.groupsA.size());
        if (index >= groupsA) {
            return unmetCurve(camp_.groupsB[onlyB_[index - groupsA]], demand_[index]);
        }
        int sameB = camp_.sameNameB[index];
        if (sameB < 0) return unmetCurve(camp_.groupsA[index], demand_[index]);
        return sharedUnmetCurve(camp_.groupsA[index], camp_.groupsB[sameB], demand_[index]);
    }

private:
    const CampOptions& camp_;
    std::vector<int> indexOfB_;
    std::vector<int> onlyB_;  // the Track B group behind each node past the Track A ones
    std::vector<int> demand_;
};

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
// rank, and one arc for the slots left without a track. Returns the arc of
// each name.
std::vector<int> addCamper(MinCostFlow& flow, const std::vector<NameOption>& options,
                           const NameNodes& names, const std::vector<int>& nameNode, int sink,
                           long long weight) {
    int camperNode = flow.addNode(2);
    int parentA = slotOnlyParent(flow, camperNode, options, NameKind::TrackAOnly);
    int parentB = slotOnlyParent(flow, camperNode, options, NameKind::TrackBOnly);
    std::vector<int> arcs;
    for (const NameOption& name : options) {
        NameKind kind = kindOf(name);
        int from = kind == NameKind::TrackAOnly   ? parentA
                   : kind == NameKind::TrackBOnly ? parentB
                                                  : camperNode;
        arcs.push_back(flow.addArc(from, nameNode[names.indexOf(name)], 1, name.rank));
    }
    flow.addArc(camperNode, sink, 2, weight);
    return arcs;
}

NamePair pairOf(const MinCostFlow& flow, const std::vector<int>& optionArcs) {
    NamePair pair;
    for (std::size_t j = 0; j < optionArcs.size(); ++j) {
        if (flow.flowOn(optionArcs[j]) == 0) continue;
        (pair.first == kNoTrack ? pair.first : pair.second) = static_cast<int>(j);
    }
    return pair;
}

}  // namespace

PairFlow solvePairFlow(const CampOptions& camp) {
    const long long weight = unmetWeight(camp);
    const int campers = camp.camperCount();
    NameNodes names(camp);
    for (const auto& options : camp.campers) {
        for (const NameOption& name : options) names.countDemand(name);
    }

    MinCostFlow flow;
    const int sink = flow.addNode(-2 * campers);
    std::vector<int> nameNode;
    long long unmetAtZero = 0;
    for (int n = 0; n < names.count(); ++n) {
        nameNode.push_back(flow.addNode(0));
        std::vector<long long> curve = names.curveOf(n);
        unmetAtZero += curve[0];
        flow.addConvexArcs(nameNode[n], sink, scaled(curve, weight));
    }
    std::vector<std::vector<int>> optionArcs;
    for (const auto& options : camp.campers) {
        optionArcs.push_back(addCamper(flow, options, names, nameNode, sink, weight));
    }

    PairFlow result;
    result.pairs.resize(static_cast<std::size_t>(campers));
    if (!flow.solve()) return result;  // cannot happen: every unit may go unplaced
    result.bound = flow.totalCost() + weight * unmetAtZero;
    for (int i = 0; i < campers; ++i) result.pairs[i] = pairOf(flow, optionArcs[i]);
    return result;
}
