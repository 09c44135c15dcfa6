#include "solve/camp_options.h"

#include <algorithm>

#include "model/compare.h"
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

std::vector<NameOption> nameOptionsOf(const camper& c, const TrackIndex& indexA,
                                      const TrackIndex& indexB) {
    std::vector<NameOption> options;
    std::vector<std::string> seen;
    for (int rank = 0; rank < camper::kChoices; ++rank) {
        const std::string& choice = c.choiceAt(rank + 1);
        if (caseInsCompare(choice, "blank")) continue;
        // A name chosen twice keeps the rank of its first position.
        auto sameName = [&choice](const std::string& s) { return caseInsCompare(s, choice); };
        if (std::find_if(seen.begin(), seen.end(), sameName) != seen.end()) continue;
        seen.push_back(choice);
        int groupA = indexA.find(choice);
        int groupB = indexB.find(choice);
        if (groupA >= 0 || groupB >= 0) options.push_back({choice, rank, groupA, groupB});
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

CampOptions extractCampOptions(const CampTables& tables) {
    CampOptions camp;
    const track* trackAs = tables.trackAs.get();
    const TrackIndex indexA(trackAs, tables.numberOfTrackA);
    const TrackIndex indexB(tables.trackBs.get(), tables.numberOfTrackB);
    groupTracks(trackAs, indexA, camp.groupsA);
    groupTracks(tables.trackBs.get(), indexB, camp.groupsB);
    camp.sameNameB.assign(camp.groupsA.size(), -1);
    for (std::size_t key = 0; key < camp.groupsA.size(); ++key) {
        int entry = indexA.firstEntryOf(static_cast<int>(key));
        camp.sameNameB[key] = indexB.find(trackAs[entry].name());
    }
    camp.campers.reserve(static_cast<std::size_t>(std::max(0, tables.numberOfCampers)));
    for (int i = 1; i <= tables.numberOfCampers; ++i) {
        camp.campers.push_back(nameOptionsOf(tables.campers[i], indexA, indexB));
    }
    return camp;
}
