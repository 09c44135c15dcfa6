#include "solve/camp_options.h"

#include <algorithm>
#include <array>
#include <memory>

#include "model/camp_keys.h"
#include "model/request_pairs.h"
#include "model/track_index.h"

namespace {

// A pinned track the camper did not choose counts as a fifth choice would.
constexpr int kUnchosenRank = camper::kChoices - 1;

// The track index already groups a table's entries by name in table order;
// each of its names becomes one group.
void groupTracks(const track* tracks, const TrackIndex& index, std::vector<TrackGroup>& groups) {
    groups.resize(static_cast<std::size_t>(index.trackNameCount()));
    for (std::size_t key = 0; key < groups.size(); ++key) {
        for (int entry : index.entriesOf(static_cast<int>(key))) {
            groups[key].entries.push_back({tracks[entry].min(), tracks[entry].max()});
        }
    }
}

// The fairest counts the places of each choice from the 5th to the 2nd in
// a stage of its own, the 5th first; a first choice costs nothing.
constexpr int kFairestStages = camper::kChoices - 1;
static_assert(kFairestStages <= kMaxStages, "a stage per choice past the first");

struct StagePrice {
    int stage;
    std::int16_t cost;
};

// The best total counts every place by its rank, as the Happy Number does.
StagePrice costOfRank(SortMethod method, int rank) {
    if (method != SortMethod::Fairest) return {0, static_cast<std::int16_t>(rank)};
    if (rank == 0) return {0, 0};
    return {kFairestStages - rank, 1};
}

NameOption optionOf(int rank, int position, SortMethod method, int groupA, int groupB) {
    const StagePrice price = costOfRank(method, rank);
    NameOption option;
    option.rank = static_cast<std::uint8_t>(rank);
    option.stage = static_cast<std::uint8_t>(price.stage);
    option.position = static_cast<std::int8_t>(position);
    option.cost = price.cost;
    option.groupA = groupA;
    option.groupB = groupB;
    return option;
}

// A choice's Track A key tells names apart: equal keys meet under
// caseInsCompare.
std::vector<NameOption> nameOptionsOf(const CampKeys& keys, int entry, SortMethod method) {
    const CamperKeys& names = keys.camperAt(entry);
    std::vector<NameOption> options;
    for (int rank = 0; rank < camper::kChoices; ++rank) {
        int keyA = names.choice[kSlotA][rank];
        if (keyA == keys.blankKey(kSlotA)) continue;
        // A name chosen twice keeps the rank of its first position.
        bool seen = false;
        for (int earlier = 0; earlier < rank; ++earlier) {
            seen = seen || names.choice[kSlotA][earlier] == keyA;
        }
        if (seen) continue;
        int keyB = names.choice[kSlotB][rank];
        int groupA = keys.isTrackName(kSlotA, keyA) ? keyA : -1;
        int groupB = keys.isTrackName(kSlotB, keyB) ? keyB : -1;
        if (groupA >= 0 || groupB >= 0) {
            options.push_back(optionOf(rank, rank + 1, method, groupA, groupB));
        }
    }
    return options;
}

// For each slot and track name, the group of the campers pinned to it, or -1.
using PinnedGroups = std::array<std::vector<int>, 2>;

// Every pinned camper takes a place of the track's bounds: the track's own
// group keeps what is left of them for the others.
PinnedGroups groupPinnedCampers(const CampTables& tables, const CampKeys& keys,
                                CampOptions& camp) {
    PinnedGroups pinned;
    for (int slot : {kSlotA, kSlotB}) {
        std::vector<TrackGroup>& groups = slot == kSlotA ? camp.groupsA : camp.groupsB;
        std::vector<std::string>& names = slot == kSlotA ? camp.pinnedNamesA : camp.pinnedNamesB;
        const track* tracks = slot == kSlotA ? tables.trackAs.get() : tables.trackBs.get();
        std::vector<int> counts(groups.size(), 0);
        for (int c = 1; c <= tables.numberOfCampers; ++c) {
            const Pin* pin = tables.requests->pinOf(c, slot);
            if (pin) ++counts[static_cast<std::size_t>(pin->track)];
        }
        pinned[slot].assign(groups.size(), -1);
        names.assign(groups.size(), std::string());
        for (std::size_t key = 0; key < counts.size(); ++key) {
            const int count = counts[key];
            if (count == 0) continue;
            for (TrackBounds& bounds : groups[key].entries) {
                bounds.minimum -= count;
                bounds.maximum -= count;
            }
            pinned[slot][key] = static_cast<int>(groups.size());
            groups.push_back(TrackGroup{{TrackBounds{count, count}}});
            (slot == kSlotA ? camp.trackOfGroupA : camp.trackOfGroupB).push_back(
                static_cast<int>(key));
            names.push_back(tracks[keys.index(slot).firstEntryOf(static_cast<int>(key))].name());
            if (slot == kSlotA) camp.sameNameB.push_back(-1);
        }
    }
    return pinned;
}

// One camper's options as the requests leave them: in a pinned slot only
// the pinned track, which no other slot may then hold; elsewhere no track
// a rule bars the camper from; a name left in neither slot is no option.
void keepRequests(std::vector<NameOption>& options, const CamperKeys& names, const camper& record,
                  int entry, const CampRequests& requests, const PinnedGroups& pinned,
                  SortMethod method) {
    const std::array<const Pin*, 2> pins = {requests.pinOf(entry, kSlotA),
                                            requests.pinOf(entry, kSlotB)};
    std::array<bool, 2> pinChosen = {false, false};
    for (NameOption& option : options) {
        std::array<int*, 2> groups = {&option.groupA, &option.groupB};
        std::array<bool, 2> isPinned = {false, false};
        for (int slot : {kSlotA, kSlotB}) {
            int& group = *groups[slot];
            if (pins[slot]) {
                isPinned[slot] = names.choice[slot][option.rank] == pins[slot]->track;
                group = isPinned[slot] ? pinned[slot][pins[slot]->track] : -1;
                pinChosen[slot] = pinChosen[slot] || isPinned[slot];
            } else if (group >= 0 && !requests.mayTake(record, slot, group)) {
                group = -1;
            }
        }
        if (isPinned[kSlotA]) option.groupB = -1;
        if (isPinned[kSlotB]) option.groupA = -1;
    }
    options.erase(std::remove_if(options.begin(), options.end(),
                                 [](const NameOption& o) { return o.groupA < 0 && o.groupB < 0; }),
                  options.end());
    for (int slot : {kSlotA, kSlotB}) {
        if (!pins[slot] || pinChosen[slot]) continue;
        const int group = pinned[slot][pins[slot]->track];
        options.push_back(optionOf(kUnchosenRank, 0, method, slot == kSlotA ? group : -1,
                                   slot == kSlotB ? group : -1));
    }
}

// Each track's own group stands for it; pinned campers' groups follow.
std::vector<int> ownTracks(std::size_t groups) {
    std::vector<int> tracks(groups);
    for (std::size_t g = 0; g < groups; ++g) tracks[g] = static_cast<int>(g);
    return tracks;
}

// A pair is a camper's wish like a choice, so the best total weighs one
// not kept like the places it is worth; the fairest keeps the ranks' counts
// first and then counts the pairs not kept in a stage of their own.
void pricePairs(const CampRequests& requests, SortMethod method, CampOptions& camp) {
    if (requests.weight <= 0) return;
    for (const RequestPair& pair : requestPairsOf(requests.groups)) {
        camp.pairs.push_back(
            {pair.first - 1, pair.second - 1, pair.kind == GroupKind::Together});
    }
    camp.pairStage = method == SortMethod::Fairest ? camp.stages : 0;
    camp.pairCost = method == SortMethod::Fairest ? 1 : requests.weight;
}

}  // namespace

long long TrackGroup::unmetAt(long long count) const {
    long long unmet = 0;
    for (const TrackBounds& e : entries) {
        unmet += std::max(0LL, e.minimum - count) + std::max(0LL, count - e.maximum);
    }
    return unmet;
}

const std::string& CampOptions::pinnedName(bool slotA, int group) const {
    return (slotA ? pinnedNamesA : pinnedNamesB)[static_cast<std::size_t>(group)];
}

CampOptions extractCampOptions(const CampTables& tables, SortMethod method) {
    CampOptions camp;
    if (method == SortMethod::Fairest) {
        camp.stages = kFairestStages;
        camp.costCeiling = 1;
    }
    const track* trackAs = tables.trackAs.get();
    std::unique_ptr<CampKeys> built;
    const CampKeys& keys = keysOf(tables, built);
    const TrackIndex& indexA = keys.index(kSlotA);
    const TrackIndex& indexB = keys.index(kSlotB);
    groupTracks(trackAs, indexA, camp.groupsA);
    groupTracks(tables.trackBs.get(), indexB, camp.groupsB);
    camp.sameNameB.assign(camp.groupsA.size(), -1);
    for (std::size_t key = 0; key < camp.groupsA.size(); ++key) {
        int entry = indexA.firstEntryOf(static_cast<int>(key));
        int keyB = indexB.find(trackAs[entry].name());
        camp.sameNameB[key] = keys.isTrackName(kSlotB, keyB) ? keyB : -1;
    }
    camp.trackOfGroupA = ownTracks(camp.groupsA.size());
    camp.trackOfGroupB = ownTracks(camp.groupsB.size());
    PinnedGroups pinned;
    if (tables.requests) {
        pinned = groupPinnedCampers(tables, keys, camp);
        pricePairs(*tables.requests, method, camp);
    }
    camp.campers.reserve(static_cast<std::size_t>(std::max(0, tables.numberOfCampers)));
    for (int i = 1; i <= tables.numberOfCampers; ++i) {
        camp.campers.push_back(nameOptionsOf(keys, i, method));
        if (!tables.requests) continue;
        keepRequests(camp.campers.back(), keys.camperAt(i), tables.campers[i], i,
                     *tables.requests, pinned, method);
    }
    return camp;
}
