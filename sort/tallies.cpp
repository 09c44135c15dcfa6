#include "sort/tallies.h"

#include <string>
#include <vector>

#include "model/track_index.h"

namespace {

using TrackOf = const std::string& (camper::*)() const;

// Counts the holders of each name once, then hands every entry the count of
// its name: entries listed twice under one name both get it.
void recountSlot(const camper* campers, int campersCount, track* tracks, int entries,
                 TrackOf held) {
    const TrackIndex index(tracks, entries);
    std::vector<int> holders(static_cast<std::size_t>(index.trackNameCount()), 0);
    for (int c = 1; c <= campersCount; ++c) {
        int key = index.find((campers[c].*held)());
        if (key != TrackIndex::kUnknown) ++holders[static_cast<std::size_t>(key)];
    }
    for (int t = 1; t <= entries; ++t) {
        tracks[t].hasThisMany(holders[static_cast<std::size_t>(index.keyOfEntry(t))]);
    }
}

}  // namespace

void tracksUpdate(CampTables& tables) {
    recountSlot(tables.campers.get(), tables.numberOfCampers, tables.trackAs.get(),
                tables.numberOfTrackA, &camper::currentTrackA);
    recountSlot(tables.campers.get(), tables.numberOfCampers, tables.trackBs.get(),
                tables.numberOfTrackB, &camper::currentTrackB);
}
