#include "solve/camp_options.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "model/compare.h"
#include "model/run_state.h"

namespace {

// The same fold caseInsCompare applies byte by byte, so that equal keys
// mean names that compare equal.
std::string nameKey(const std::string& name) {
    std::string key = name;
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

using GroupIndex = std::unordered_map<std::string, int>;

GroupIndex groupTracks(track* tracks, int entries, std::vector<TrackGroup>& groups) {
    GroupIndex index;
    for (int i = 1; i <= entries; ++i) {
        auto found = index.emplace(nameKey(tracks[i].name()), static_cast<int>(groups.size()));
        if (found.second) groups.emplace_back();
        groups[found.first->second].entries.push_back({tracks[i].min(), tracks[i].max()});
    }
    return index;
}

int groupOf(const GroupIndex& index, const std::string& key) {
    auto found = index.find(key);
    return found == index.end() ? -1 : found->second;
}

std::vector<std::string> choicesOf(camper& c) {
    return {c.getC1(), c.getC2(), c.getC3(), c.getC4(), c.getC5()};
}

std::vector<NameOption> nameOptionsOf(camper& c, const GroupIndex& indexA,
                                      const GroupIndex& indexB) {
    std::vector<NameOption> options;
    std::vector<std::string> seen;
    std::vector<std::string> choices = choicesOf(c);
    for (int rank = 0; rank < static_cast<int>(choices.size()); ++rank) {
        const std::string& choice = choices[rank];
        if (caseInsCompare(choice, "blank")) continue;
        std::string key = nameKey(choice);
        // A name chosen twice keeps the rank of its first position.
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(key);
        int groupA = groupOf(indexA, key);
        int groupB = groupOf(indexB, key);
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
    GroupIndex indexA = groupTracks(trackAs, numberOfTrackA, camp.groupsA);
    GroupIndex indexB = groupTracks(trackBs, numberOfTrackB, camp.groupsB);
    camp.sameNameB.assign(camp.groupsA.size(), -1);
    for (const auto& named : indexA) camp.sameNameB[named.second] = groupOf(indexB, named.first);
    camp.campers.reserve(static_cast<std::size_t>(std::max(0, numberOfCampers)));
    for (int i = 1; i <= numberOfCampers; ++i) {
        camp.campers.push_back(nameOptionsOf(campers[i], indexA, indexB));
    }
    return camp;
}
