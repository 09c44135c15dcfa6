#include "solve/camp_options.h"

#include <algorithm>
#include <memory>

#include "model/camp_keys.h"
#include "model/track_index.h"

namespace {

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
    std::int8_t stage;
    std::int16_t cost;
};

// The best total counts every place by its rank, as the Happy Number does.
StagePrice costOfRank(SortMethod method, int rank) {
    if (method != SortMethod::Fairest) return {0, static_cast<std::int16_t>(rank)};
    if (rank == 0) return {0, 0};
    return {static_cast<std::int8_t>(kFairestStages - rank), 1};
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
            StagePrice staged = costOfRank(method, rank);
            options.push_back({static_cast<std::int8_t>(rank), staged.stage, staged.cost, groupA,
                               groupB});
        }
    }
    return options;
}

}  // namespace

long long TrackGroup::unmetAt(long long count) const {
    long long unmet = 0;
    for (const TrackBounds& e : entries) {
        unmet += std::max(0LL, e.minimum - count) + std::max(0LL, count - e.maximum);
    }
    return unmet;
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
    camp.campers.reserve(static_cast<std::size_t>(std::max(0, tables.numberOfCampers)));
    for (int i = 1; i <= tables.numberOfCampers; ++i) {
        camp.campers.push_back(nameOptionsOf(keys, i, method));
    }
    return camp;
}
