#include "solve/orientation_flow.h"

#include <utility>

#include "solve/min_cost_flow.h"

namespace {

// Fixes the slots of a pair that a slot-only name decides, or of a pair of
// two blanks; false when both names fit either slot.
bool settleForced(const std::vector<NameOption>& names, const NamePair& pair, int& trackA,
                  int& trackB) {
    auto onlyTrackA = [&](int option) { return option != kNoTrack && names[option].groupB < 0; };
    auto onlyTrackB = [&](int option) { return option != kNoTrack && names[option].groupA < 0; };
    int first = pair.first, second = pair.second;
    if (onlyTrackA(second) || onlyTrackB(first)) std::swap(first, second);
    // The pair flow never gives a camper two names of one slot-only kind.
    bool settled = onlyTrackA(first) || onlyTrackB(second) ||
                   (first == kNoTrack && second == kNoTrack);
    if (settled) {
        trackA = first;
        trackB = second;
    }
    return settled;
}

// Head counts of the tracks offered in both slots, by Track A group.
struct SharedCounts {
    std::vector<int> total;     // campers holding the name in either slot
    std::vector<int> inTrackA;  // of them, those already settled in Track A
    std::vector<int> open;      // of them, those still to be decided
};

void countSettled(const CampOptions& camp, int camper, int trackA, int trackB,
                  SharedCounts& counts) {
    const std::vector<NameOption>& names = camp.campers[camper];
    for (int option : {trackA, trackB}) {
        if (option == kNoTrack || names[option].groupA < 0 || names[option].groupB < 0) continue;
        ++counts.total[names[option].groupA];
        if (option == trackA) ++counts.inTrackA[names[option].groupA];
    }
}

// Unmet requirements of a shared track when `extra` of its open campers
// take it in Track A and the others in Track B.
std::vector<long long> splitCurve(const CampOptions& camp, const SharedCounts& counts,
                                  int groupA, long long weight) {
    const TrackGroup& trackA = camp.groupsA[groupA];
    const TrackGroup& trackB = camp.groupsB[camp.sameNameB[groupA]];
    std::vector<long long> curve;
    for (int extra = 0; extra <= counts.open[groupA]; ++extra) {
        long long inA = counts.inTrackA[groupA] + extra;
        curve.push_back(weight * (trackA.unmetAt(inA) + trackB.unmetAt(counts.total[groupA] - inA)));
    }
    return curve;
}

}  // namespace

Assignment orientPairs(const CampOptions& camp, const std::vector<NamePair>& pairs) {
    const int campers = camp.camperCount();
    Assignment result;
    result.trackA.assign(static_cast<std::size_t>(campers), kNoTrack);
    result.trackB.assign(static_cast<std::size_t>(campers), kNoTrack);
    SharedCounts counts;
    for (auto* v : {&counts.total, &counts.inTrackA, &counts.open}) v->assign(camp.groupsA.size(), 0);

    std::vector<int> openCampers;
    for (int i = 0; i < campers; ++i) {
        if (settleForced(camp.campers[i], pairs[i], result.trackA[i], result.trackB[i])) {
            countSettled(camp, i, result.trackA[i], result.trackB[i], counts);
            continue;
        }
        openCampers.push_back(i);
        for (int option : {pairs[i].first, pairs[i].second}) {
            if (option == kNoTrack) continue;
            ++counts.total[camp.campers[i][option].groupA];
            ++counts.open[camp.campers[i][option].groupA];
        }
    }
    if (openCampers.empty()) return result;

    // Each open camper sends one unit to the name it takes in Track A; a
    // unit sent straight to the sink leaves its Track A without a track.
    MinCostFlow flow;
    const int sink = flow.addNode(-static_cast<int>(openCampers.size()));
    std::vector<int> groupNode(camp.groupsA.size(), -1);
    const long long weight = unmetWeight(camp);
    for (std::size_t g = 0; g < camp.groupsA.size(); ++g) {
        if (counts.open[g] == 0) continue;
        groupNode[g] = flow.addNode(0);
        flow.addConvexArcs(groupNode[g], sink, splitCurve(camp, counts, static_cast<int>(g), weight));
    }
    std::vector<std::pair<int, int>> arcs;  // first name in Track A, second name in Track A
    for (int i : openCampers) {
        int node = flow.addNode(1);
        auto arcFor = [&](int option) {
            if (option == kNoTrack) return flow.addArc(node, sink, 1, 0);
            return flow.addArc(node, groupNode[camp.campers[i][option].groupA], 1, 0);
        };
        int firstArc = arcFor(pairs[i].first);
        arcs.emplace_back(firstArc, arcFor(pairs[i].second));
    }
    if (!flow.solve()) return result;  // cannot happen: every split is allowed

    for (std::size_t k = 0; k < openCampers.size(); ++k) {
        int i = openCampers[k];
        bool firstInA = flow.flowOn(arcs[k].first) > 0;
        result.trackA[i] = firstInA ? pairs[i].first : pairs[i].second;
        result.trackB[i] = firstInA ? pairs[i].second : pairs[i].first;
    }
    return result;
}
