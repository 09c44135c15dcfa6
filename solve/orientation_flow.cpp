#include "solve/orientation_flow.h"

#include <map>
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
    bool settled =
        onlyTrackA(first) || onlyTrackB(second) || (first == kNoTrack && second == kNoTrack);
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
std::vector<long long> splitCurve(const CampOptions& camp, const SharedCounts& counts, int groupA,
                                  long long weight) {
    const TrackGroup& trackA = camp.groupsA[groupA];
    const TrackGroup& trackB = camp.groupsB[camp.sameNameB[groupA]];
    std::vector<long long> curve;
    for (int extra = 0; extra <= counts.open[groupA]; ++extra) {
        long long inA = counts.inTrackA[groupA] + extra;
        curve.push_back(weight *
                        (trackA.unmetAt(inA) + trackB.unmetAt(counts.total[groupA] - inA)));
    }
    return curve;
}

// Open campers of one kind: first name in this Track A group, second name in
// that one (-1: no track). Each starts with its first name in Track A.
using PairKind = std::pair<int, int>;

PairKind kindOf(const CampOptions& camp, int camper, const NamePair& pair) {
    const std::vector<NameOption>& names = camp.campers[camper];
    int second = pair.second == kNoTrack ? -1 : names[pair.second].groupA;
    return {names[pair.first].groupA, second};
}

}  // namespace

Assignment orientPairs(const CampOptions& camp, const std::vector<NamePair>& pairs) {
    const int campers = camp.camperCount();
    Assignment result;
    result.trackA.assign(static_cast<std::size_t>(campers), kNoTrack);
    result.trackB.assign(static_cast<std::size_t>(campers), kNoTrack);
    SharedCounts counts;
    for (auto* v : {&counts.total, &counts.inTrackA, &counts.open})
        v->assign(camp.groupsA.size(), 0);

    std::vector<int> openCampers;
    std::map<PairKind, int> campersOfKind;
    for (int i = 0; i < campers; ++i) {
        if (settleForced(camp.campers[i], pairs[i], result.trackA[i], result.trackB[i])) {
            countSettled(camp, i, result.trackA[i], result.trackB[i], counts);
            continue;
        }
        openCampers.push_back(i);
        ++campersOfKind[kindOf(camp, i, pairs[i])];
        for (int option : {pairs[i].first, pairs[i].second}) {
            if (option == kNoTrack) continue;
            ++counts.total[camp.campers[i][option].groupA];
            ++counts.open[camp.campers[i][option].groupA];
        }
    }
    if (openCampers.empty()) return result;

    // A unit of flow is one open camper's Track A place. It starts at the
    // group of the camper's first name; an arc to the group of its second
    // name swaps the camper's two slots; where it reaches the sink, the
    // camper holds that group's name in Track A. The second name "no track"
    // is a node of its own, free of bounds.
    MinCostFlow flow;
    const int sink = flow.addNode(-static_cast<int>(openCampers.size()));
    const int noTrack = flow.addNode(0);
    std::vector<int> startsAt(camp.groupsA.size(), 0);
    for (const auto& kind : campersOfKind) startsAt[kind.first.first] += kind.second;
    std::vector<int> groupNode(camp.groupsA.size(), -1);
    const long long weight = unmetWeight(camp);
    for (std::size_t g = 0; g < camp.groupsA.size(); ++g) {
        if (counts.open[g] == 0) continue;
        groupNode[g] = flow.addNode(startsAt[g]);
        flow.addConvexArcs(groupNode[g], sink,
                           splitCurve(camp, counts, static_cast<int>(g), weight));
    }
    flow.addArc(noTrack, sink, static_cast<int>(openCampers.size()), 0);
    std::map<PairKind, int> swapArc;
    for (const auto& kind : campersOfKind) {
        int to = kind.first.second < 0 ? noTrack : groupNode[kind.first.second];
        swapArc[kind.first] = flow.addArc(groupNode[kind.first.first], to, kind.second, 0);
    }
    if (!flow.solve()) return result;  // cannot happen: every split is allowed

    std::map<PairKind, int> toSwap;
    for (const auto& arc : swapArc) toSwap[arc.first] = flow.flowOn(arc.second);
    for (int i : openCampers) {
        bool swapped = toSwap[kindOf(camp, i, pairs[i])]-- > 0;
        result.trackA[i] = swapped ? pairs[i].second : pairs[i].first;
        result.trackB[i] = swapped ? pairs[i].first : pairs[i].second;
    }
    return result;
}
