#include "sort/sort_rounds.h"

#include <memory>
#include <vector>

#include "model/camp_keys.h"

#include "sort/round_campers.h"
#include "sort/round_requests.h"
#include "sort/slot_index.h"

namespace {

const int kHighestHappyNumber = 8;

// What tells the two rounds apart: the slot they work on, which current
// track counts as the "other" one, and their two small rule differences.
struct Slot {
    track* tracks;
    int campers;
    int entries;
    int key;  // kSlotA or kSlotB
    void (camper::*bump)(int offset);
    // The Track B fill pass leaves campers who already gave up everything.
    int highestFillThreshold;
    // Only the Track A separation pass keeps a camper on a track that sits
    // exactly at its minimum.
    bool separationGuardsDonor;
};

bool belowMinimum(const track& t) { return t.happy() < 0; }
bool aboveMaximum(const track& t) { return t.happy() > 0; }

// One round over one slot. The campers' names come as the camp's keys, and
// the passes test keys; a walk visits only the campers who can pass its
// first test, in grid order, which is the walk over the whole grid less the
// campers it would pass over without a move.
class Round {
public:
    Round(const Slot& slot, camper* campers, CampKeys& keys, const CampRequests* requests)
        : slot_(slot),
          campers_(campers),
          keys_(keys),
          index_(slot.tracks, keys.index(slot.key)),
          keyed_(keyRoundCampers(keys, slot.key)) {
        if (requests) keepRequests(keyed_, *requests, campers, slot.key);
    }

    void run() {
        // Fill: tracks below their minimum take campers who rank them lower down.
        fillPass();
        // Relief: tracks above their maximum send campers on to later choices.
        reliefPass();
        separationPass();
    }

private:
    RoundCamper& keyed(int c) { return keyed_[static_cast<std::size_t>(c)]; }
    int keyOfEntry(int t) const { return index_.index().keyOfEntry(t); }

    // Both the fill and the relief pass refuse to hand a camper the track it
    // already holds in the other slot.
    bool mayMove(int c, int threshold, int offset) {
        return campers_[c].happyPoints() <= threshold &&
               keyed(c).destinations[offset] != keyed(c).other;
    }

    // Campers who gave up least are moved first; within a threshold, second
    // choices before third, tracks and campers in grid order. A track is
    // left as soon as it is back within its minimum.
    void fillPass() {
        const RankingLists rankings(keyed_, index_.index().trackNameCount());
        for (int threshold = 0; threshold <= slot_.highestFillThreshold; ++threshold) {
            for (int offset = 0; offset < kChoiceOffsets; ++offset) {
                for (int t = 1; t <= slot_.entries; ++t) {
                    track& needy = slot_.tracks[t];
                    for (int c : rankings.ranking(keyOfEntry(t), offset)) {
                        if (!belowMinimum(needy)) break;
                        if (mayMove(c, threshold, offset) &&
                            index_.removalBuffer(keyed(c).held) > 0) {
                            move(c, offset);
                        }
                    }
                }
            }
        }
    }

    void reliefPass() {
        HolderLists holders(keyed_, index_.index().trackNameCount());
        for (int threshold = 0; threshold <= kHighestHappyNumber; ++threshold) {
            for (int offset = 0; offset < kChoiceOffsets; ++offset) {
                for (int t = 1; t <= slot_.entries; ++t) relieve(holders, t, threshold, offset);
            }
        }
    }

    void relieve(HolderLists& holders, int t, int threshold, int offset) {
        track& crowded = slot_.tracks[t];
        if (!aboveMaximum(crowded)) return;
        int key = keyOfEntry(t);
        const std::vector<int>& holding = holders.holdersOf(key);
        // Walked by position: a move within the name adds to the list.
        std::size_t walked = holding.size();
        for (std::size_t i = 0; i < walked && aboveMaximum(crowded); ++i) {
            int c = holding[i];
            if (keyed(c).held == key && mayMove(c, threshold, offset) &&
                index_.additionBuffer(keyed(c).destinations[offset]) > 0) {
                move(c, offset);
                holders.noteMove(c, key, keyed(c).held);
            }
        }
    }

    // Only a buffer of exactly 0 stops a separation: a camper holding one
    // track twice is worse off than a track a little outside its bounds.
    bool maySeparate(int c, int offset) {
        const RoundCamper& k = keyed(c);
        return k.held == k.other && index_.additionBuffer(k.destinations[offset]) != 0 &&
               (!slot_.separationGuardsDonor || index_.removalBuffer(k.held) != 0);
    }

    void separationPass() {
        for (int offset = 0; offset < kChoiceOffsets; ++offset) {
            for (int c = 1; c <= slot_.campers; ++c) {
                // A destination a request takes away is none, even for "blank".
                if (keyed(c).destinations[offset] == TrackIndex::kUnknown) continue;
                // Exactly the lower-case word: "blank" stands for no choice
                // and is walked down the list whatever the destination holds.
                if (keyed(c).heldIsBlank || maySeparate(c, offset)) move(c, offset);
            }
        }
    }

    // The one way a camper changes track: its own record, its keys (the
    // round's and the camp's) and the tallies move together, so the counts
    // stay those a recount would give.
    void move(int c, int offset) {
        RoundCamper& k = keyed(c);
        int origin = k.held;
        (campers_[c].*slot_.bump)(offset);
        keys_.holdChoice(c, slot_.key, offset + 2);
        k.held = k.destinations[offset];
        k.heldIsBlank = k.destinationIsBlank[offset];
        index_.move(origin, k.held);
    }

    const Slot slot_;
    camper* campers_;
    CampKeys& keys_;
    SlotIndex index_;
    std::vector<RoundCamper> keyed_;
};

}  // namespace

void sortTrackA(CampTables& tables) {
    std::unique_ptr<CampKeys> built;
    Round({tables.trackAs.get(), tables.numberOfCampers, tables.numberOfTrackA, kSlotA,
           &camper::bumpTrackA, kHighestHappyNumber, true},
          tables.campers.get(), keysOf(tables, built), tables.requests.get())
        .run();
}

void sortTrackB(CampTables& tables) {
    std::unique_ptr<CampKeys> built;
    Round({tables.trackBs.get(), tables.numberOfCampers, tables.numberOfTrackB, kSlotB,
           &camper::bumpTrackB, kHighestHappyNumber - 1, false},
          tables.campers.get(), keysOf(tables, built), tables.requests.get())
        .run();
}
