/*
 * Improves an assignment of two tracks per camper by solving one slot at a time as a min-cost
 * flow. Each camper node supplies one unit, which runs through a track group's node or directly to
 * the sink, and the group's arcs to the sink charge for its unmet requirements. Flow on the camper
 * arcs is read back as option numbers, and the alternating loop keeps a new assignment only if its
 * weighted score falls.
 */
#include "solve/slot_flow.h"

#include <utility>

#include "solve/min_cost_flow.h"
#include "solve/unmet_curves.h"

namespace {

int groupIn(const NameOption& name, bool slotA) { return slotA ? name.groupA : name.groupB; }

}  // namespace

Assignment reassignSlot(const CampOptions& camp, const Assignment& current, bool slotA) {
    const std::vector<TrackGroup>& groups = slotA ? camp.groupsA : camp.groupsB;
    const std::vector<int>& other = slotA ? current.trackB : current.trackA;
    const long long weight = unmetWeight(camp);
    std::vector<int> demand(groups.size(), 0);
    for (int i = 0; i < camp.camperCount(); ++i) {
        for (int j = 0; j < static_cast<int>(camp.campers[i].size()); ++j) {
            int group = groupIn(camp.campers[i][j], slotA);
            // Counts the options that could bring a camper here, an upper limit on the group's
            // head count, so its cost curve covers every unit that may arrive.
            if (group >= 0 && j != other[i]) ++demand[group];
        }
    }

    MinCostFlow flow(camp.stages);
    const int sink = flow.addNode(-camp.camperCount());
    std::vector<int> groupNode;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        groupNode.push_back(flow.addNode(0));
        flow.addConvexArcs(groupNode[g], sink, scaled(unmetCurve(groups[g], demand[g]), weight));
    }
    std::vector<std::vector<std::pair<int, int>>> arcs(camp.campers.size());  // option, arc
    for (int i = 0; i < camp.camperCount(); ++i) {
        int camperNode = flow.addNode(1);
        for (int j = 0; j < static_cast<int>(camp.campers[i].size()); ++j) {
            const NameOption& name = camp.campers[i][j];
            // Skipping the option held in the other slot keeps a camper from getting it twice.
            if (groupIn(name, slotA) < 0 || j == other[i]) continue;
            arcs[i].emplace_back(j, flow.addArc(camperNode, groupNode[groupIn(name, slotA)], 1,
                                                name.cost, name.stage));
        }
        flow.addArc(camperNode, sink, 1, weight);  // left without a track
    }
    if (!flow.solve()) return current;  // cannot happen: every camper may go unplaced

    Assignment result = current;
    std::vector<int>& slot = slotA ? result.trackA : result.trackB;
    for (int i = 0; i < camp.camperCount(); ++i) {
        // Stays so when the unit took the direct arc; with a supply of one, at most one option arc
        // carries flow.
        slot[i] = kNoTrack;
        for (const auto& arc : arcs[i]) {
            if (flow.flowOn(arc.second) > 0) slot[i] = arc.first;
        }
    }
    return result;
}

Assignment improveSlotBySlot(const CampOptions& camp, Assignment assignment, int rounds) {
    StagedCost score = weighted(camp, scoreOf(camp, assignment));
    bool improved = true;
    // A slot's reassignment reads only the other slot, so once each slot has
    // had a turn, a turn that changed nothing leaves the next one nothing new.
    for (int turn = 0; turn < 2 * rounds && (turn < 2 || improved); ++turn) {
        Assignment next = reassignSlot(camp, assignment, turn % 2 == 0);
        StagedCost nextScore = weighted(camp, scoreOf(camp, next));
        // A tie counts as no improvement. With rounds = 3 there are at most 6 turns; if turns 0
        // and 1 both gain nothing, the loop ends after 2.
        improved = nextScore < score;
        if (improved) {
            assignment = std::move(next);
            score = nextScore;
        }
    }
    return assignment;
}
