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

// A settled camper counts in a shared track by its name, also where the
// requests left the camper that name in one slot only.
void countSettled(const CampOptions& camp, const std::vector<int>& sameNameA, int camper,
                  int trackA, int trackB, SharedCounts& counts) {
    const std::vector<NameOption>& names = camp.campers[camper];
    if (trackA != kNoTrack) {
        const int group = names[trackA].groupA;
        if (camp.sameNameB[group] >= 0) {
            ++counts.total[group];
            ++counts.inTrackA[group];
        }
    }
    if (trackB != kNoTrack) {
        const int group = sameNameA[names[trackB].groupB];
        if (group >= 0) ++counts.total[group];
    }
}

// For each Track B group, the Track A group of the same name, or -1.
std::vector<int> sameNamesA(const CampOptions& camp) {
    std::vector<int> sameNameA(camp.groupsB.size(), -1);
    for (std::size_t g = 0; g < camp.sameNameB.size(); ++g) {
        if (camp.sameNameB[g] >= 0) sameNameA[camp.sameNameB[g]] = static_cast<int>(g);
    }
    return sameNameA;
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

// The distinct kinds of the open campers in ascending order, each with its
// camper count, and each open camper's kind: two counting sorts, one by
// the second name's group and one by the first, not a comparison sort of a
// million pairs and a search per camper.
class KindTable {
public:
    KindTable(const std::vector<PairKind>& ofCamper, int groups) {
        const std::size_t open = ofCamper.size();
        std::vector<int> bySecond = countingOrder(ofCamper, groups + 1, std::vector<int>(),
                                                  [](const PairKind& k) { return k.second + 1; });
        std::vector<int> order = countingOrder(ofCamper, groups, bySecond,
                                               [](const PairKind& k) { return k.first; });
        indexOfCamper_.resize(open);
        for (std::size_t at = 0; at < open; ++at) {
            const PairKind& kind = ofCamper[order[at]];
            if (kinds_.empty() || kinds_.back() != kind) {
                kinds_.push_back(kind);
                campers_.push_back(0);
            }
            ++campers_.back();
            indexOfCamper_[order[at]] = static_cast<int>(kinds_.size()) - 1;
        }
    }
    std::size_t count() const { return kinds_.size(); }
    const PairKind& kind(std::size_t k) const { return kinds_[k]; }
    int campers(std::size_t k) const { return campers_[k]; }
    int indexOfCamper(std::size_t open) const { return indexOfCamper_[open]; }

private:
    // The campers (in `within` order, or camper order when it is empty)
    // stably sorted by keyOf, a key below `keys`.
    template <typename Key>
    static std::vector<int> countingOrder(const std::vector<PairKind>& ofCamper, int keys,
                                          const std::vector<int>& within, Key keyOf) {
        std::vector<int> start(static_cast<std::size_t>(keys) + 1, 0);
        for (const PairKind& kind : ofCamper) ++start[keyOf(kind) + 1];
        for (int k = 0; k < keys; ++k) start[k + 1] += start[k];
        std::vector<int> order(ofCamper.size());
        for (std::size_t at = 0; at < ofCamper.size(); ++at) {
            const int camper = within.empty() ? static_cast<int>(at) : within[at];
            order[start[keyOf(ofCamper[camper])]++] = camper;
        }
        return order;
    }

    std::vector<PairKind> kinds_;
    std::vector<int> campers_;
    std::vector<int> indexOfCamper_;
};

}  // namespace

Assignment orientPairs(const CampOptions& camp, const std::vector<NamePair>& pairs) {
    const int campers = camp.camperCount();
    Assignment result;
    result.trackA.assign(static_cast<std::size_t>(campers), kNoTrack);
    result.trackB.assign(static_cast<std::size_t>(campers), kNoTrack);
    SharedCounts counts;
    for (auto* v : {&counts.total, &counts.inTrackA, &counts.open})
        v->assign(camp.groupsA.size(), 0);

    const std::vector<int> sameNameA = sameNamesA(camp);
    std::vector<int> openCampers;
    std::vector<PairKind> openKinds;
    for (int i = 0; i < campers; ++i) {
        if (settleForced(camp.campers[i], pairs[i], result.trackA[i], result.trackB[i])) {
            countSettled(camp, sameNameA, i, result.trackA[i], result.trackB[i], counts);
            continue;
        }
        openCampers.push_back(i);
        openKinds.push_back(kindOf(camp, i, pairs[i]));
        for (int option : {pairs[i].first, pairs[i].second}) {
            if (option == kNoTrack) continue;
            ++counts.total[camp.campers[i][option].groupA];
            ++counts.open[camp.campers[i][option].groupA];
        }
    }
    if (openCampers.empty()) return result;
    KindTable kinds(openKinds, static_cast<int>(camp.groupsA.size()));

    // A unit of flow is one open camper's Track A place. It starts at the
    // group of the camper's first name; an arc to the group of its second
    // name swaps the camper's two slots; where it reaches the sink, the
    // camper holds that group's name in Track A. The second name "no track"
    // is a node of its own, free of bounds.
    MinCostFlow flow;
    const int sink = flow.addNode(-static_cast<int>(openCampers.size()));
    const int noTrack = flow.addNode(0);
    std::vector<int> startsAt(camp.groupsA.size(), 0);
    for (std::size_t k = 0; k < kinds.count(); ++k)
        startsAt[kinds.kind(k).first] += kinds.campers(k);
    std::vector<int> groupNode(camp.groupsA.size(), -1);
    const long long weight = unmetWeight(camp);
    for (std::size_t g = 0; g < camp.groupsA.size(); ++g) {
        if (counts.open[g] == 0) continue;
        groupNode[g] = flow.addNode(startsAt[g]);
        flow.addConvexArcs(groupNode[g], sink,
                           splitCurve(camp, counts, static_cast<int>(g), weight));
    }
    flow.addArc(noTrack, sink, static_cast<int>(openCampers.size()), 0);
    std::vector<int> swapArc;
    for (std::size_t k = 0; k < kinds.count(); ++k) {
        int to = kinds.kind(k).second < 0 ? noTrack : groupNode[kinds.kind(k).second];
        swapArc.push_back(flow.addArc(groupNode[kinds.kind(k).first], to, kinds.campers(k), 0));
    }
    if (!flow.solve()) return result;  // cannot happen: every split is allowed

    std::vector<int> toSwap;
    for (int arc : swapArc) toSwap.push_back(flow.flowOn(arc));
    for (std::size_t open = 0; open < openCampers.size(); ++open) {
        int i = openCampers[open];
        bool swapped = toSwap[kinds.indexOfCamper(open)]-- > 0;
        result.trackA[i] = swapped ? pairs[i].second : pairs[i].first;
        result.trackB[i] = swapped ? pairs[i].first : pairs[i].second;
    }
    return result;
}
