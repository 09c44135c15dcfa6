#include "solve/camp_options.h"

#include <algorithm>

#include "model/compare.h"
#include "model/run_state.h"
#include "model/track_index.h"

namespace {

// The track index already groups a table's entries by name in table order;
// each of its names becomes one group.
void groupTracks(track* tracks, const TrackIndex& index, std::vector<TrackGroup>& groups) {
    groups.resize(static_cast<std::size_t>(index.trackNameCount()));
    for (std::size_t key = 0; key < groups.size(); ++key) {
        for (int entry : index.entriesOf(static_cast<int>(key))) {
            groups[key].entries.push_back({tracks[entry].min(), tracks[entry].max()});
        }
    }
}

std::vector<std::string> choicesOf(camper& c) {
    return {c.getC1(), c.getC2(), c.getC3(), c.getC4(), c.getC5()};
}

std::vector<NameOption> nameOptionsOf(camper& c, const TrackIndex& indexA,
                                      const TrackIndex& indexB) {
    std::vector<NameOption> options;
    std::vector<std::string> seen;
    std::vector<std::string> choices = choicesOf(c);
    for (int rank = 0; rank < static_cast<int>(choices.size()); ++rank) {
        const std::string& choice = choices[rank];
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

CampOptions extractCampOptions(camper* campers, track* trackAs, track* trackBs) {
    CampOptions camp;
    const TrackIndex indexA(trackAs, numberOfTrackA);
    const TrackIndex indexB(trackBs, numberOfTrackB);
    groupTracks(trackAs, indexA, camp.groupsA);
    groupTracks(trackBs, indexB, camp.groupsB);
    camp.sameNameB.assign(camp.groupsA.size(), -1);
    for (std::size_t key = 0; key < camp.groupsA.size(); ++key) {
        int entry = indexA.firstEntryOf(static_cast<int>(key));
        camp.sameNameB[key] = indexB.find(trackAs[entry].name());
    }
    camp.campers.reserve(static_cast<std::size_t>(std::max(0, numberOfCampers)));
    for (int i = 1; i <= numberOfCampers; ++i) {
        camp.campers.push_back(nameOptionsOf(campers[i], indexA, indexB));
    }
    return camp;
}
