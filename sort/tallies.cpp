#include "sort/tallies.h"

#include <vector>

#include "model/compare.h"
#include "model/run_state.h"
#include "model/track_index.h"
#include "model/wrapping_arithmetic.h"

namespace {

// The number of entries of the slot's table; false for anything but exactly
// "A" or "B" (the letters are compared case-sensitively).
bool slotEntries(const std::string& slot, int& entries) {
    if (slot == "A") {
        entries = numberOfTrackA;
        return true;
    }
    if (slot == "B") {
        entries = numberOfTrackB;
        return true;
    }
    return false;
}

// The first entry of the slot's table named `name`, or null.
track* firstNamed(const std::string& name, const std::string& slot, track* tracks) {
    int entries = 0;
    if (!slotEntries(slot, entries)) return nullptr;
    for (int i = 1; i <= entries; ++i) {
        if (caseInsCompare(tracks[i].name(), name)) return &tracks[i];
    }
    return nullptr;
}

// Counts the holders of each name once, then hands every entry the count of
// its name: entries listed twice under one name both get it.
void recountSlot(camper* campers, track* tracks, int entries, bool slotA) {
    const TrackIndex index(tracks, entries);
    std::vector<int> holders(static_cast<std::size_t>(index.trackNameCount()), 0);
    for (int c = 1; c <= numberOfCampers; ++c) {
        int key = index.find(slotA ? campers[c].currentTrackA() : campers[c].currentTrackB());
        if (key != TrackIndex::kUnknown) ++holders[static_cast<std::size_t>(key)];
    }
    for (int t = 1; t <= entries; ++t) {
        tracks[t].hasThisMany(holders[static_cast<std::size_t>(index.keyOfEntry(t))]);
    }
}

}  // namespace

void tracksUpdate(camper* campers, track* trackAs, track* trackBs) {
    recountSlot(campers, trackAs, numberOfTrackA, true);
    recountSlot(campers, trackBs, numberOfTrackB, false);
}

void tracksMove(std::string slot, std::string from, std::string to, track* tracks) {
    int entries = 0;
    if (!slotEntries(slot, entries)) return;
    // Both tests on every entry: a move within one track leaves it unchanged.
    for (int i = 1; i <= entries; ++i) {
        std::string name = tracks[i].name();
        if (caseInsCompare(name, from)) tracks[i].subtractOne();
        if (caseInsCompare(name, to)) tracks[i].addOne();
    }
}

int checkRemovalBuffer(std::string name, std::string slot, track* tracks) {
    // A camper on no track of this slot (such as "blank") may always leave it.
    track* found = firstNamed(name, slot, tracks);
    return found ? wrappingDifference(found->currentCount(), found->min()) : 1;
}

int checkAdditionBuffer(std::string name, std::string slot, track* tracks) {
    int entries = 0;
    if (!slotEntries(slot, entries)) {
        window << "\nThe checkAdditionBuffer function is either being used wrong or is broken.\n";
        return 0;
    }
    // Nobody may be moved into something that is no track of this slot.
    track* found = firstNamed(name, slot, tracks);
    return found ? wrappingDifference(found->max(), found->currentCount()) : 0;
}
