#include "model/tallies.h"

#include <memory>
#include <vector>

#include "model/camp_keys.h"

namespace {

// Counts the holders of each name once, then hands every entry the count of
// its name: entries listed twice under one name both get it.
void recountSlot(const CampKeys& keys, int slot, track* tracks, int entries) {
    const TrackIndex& index = keys.index(slot);
    std::vector<int> holders(static_cast<std::size_t>(index.trackNameCount()), 0);
    for (int c = 1; c <= keys.camperCount(); ++c) {
        int key = keys.camperAt(c).held[slot][slot];
        if (keys.isTrackName(slot, key)) ++holders[static_cast<std::size_t>(key)];
    }
    for (int t = 1; t <= entries; ++t) {
        tracks[t].hasThisMany(holders[static_cast<std::size_t>(index.keyOfEntry(t))]);
    }
}

}  // namespace

void tracksUpdate(CampTables& tables) {
    std::unique_ptr<CampKeys> built;
    const CampKeys& keys = keysOf(tables, built);
    recountSlot(keys, kSlotA, tables.trackAs.get(), tables.numberOfTrackA);
    recountSlot(keys, kSlotB, tables.trackBs.get(), tables.numberOfTrackB);
}
