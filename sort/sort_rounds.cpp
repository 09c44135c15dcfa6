#include "sort/sort_rounds.h"

#include "model/compare.h"
#include "model/run_state.h"
#include "sort/tallies.h"

namespace {

const int kLastChoiceOffset = 3;  // second to fifth choice
const int kHighestHappyNumber = 8;

// What tells the two rounds apart: the slot they work on, which current
// track counts as the "other" one, and their two small rule differences.
struct Slot {
    const char* letter;
    track* tracks;
    int entries;
    std::string (camper::*slotTrack)();
    std::string (camper::*otherTrack)();
    void (camper::*bump)(int offset);
    // The Track B fill pass leaves campers who already gave up everything.
    int highestFillThreshold;
    // Only the Track A separation pass keeps a camper on a track that sits
    // exactly at its minimum.
    bool separationGuardsDonor;
};

std::string slotTrackOf(const Slot& slot, camper& c) { return (c.*slot.slotTrack)(); }
std::string otherTrackOf(const Slot& slot, camper& c) { return (c.*slot.otherTrack)(); }

int removalBuffer(const Slot& slot, const std::string& name) {
    return checkRemovalBuffer(name, slot.letter, slot.tracks);
}

int additionBuffer(const Slot& slot, const std::string& name) {
    return checkAdditionBuffer(name, slot.letter, slot.tracks);
}

// The one way a camper changes track: its own record and the tallies move
// together, so the counts stay those a recount would give.
void moveCamper(const Slot& slot, camper& c, int offset) {
    std::string origin = slotTrackOf(slot, c);
    (c.*slot.bump)(offset);
    tracksMove(slot.letter, origin, slotTrackOf(slot, c), slot.tracks);
}

bool belowMinimum(track& t) { return t.happy() < 0; }
bool aboveMaximum(track& t) { return t.happy() > 0; }

// Whether the fill or relief pass may move this camper at this threshold.
// Both refuse to hand a camper the track it already holds in the other slot.
bool mayMove(const Slot& slot, camper& c, int threshold, const std::string& destination) {
    return c.happyPoints() <= threshold && !caseInsCompare(destination, otherTrackOf(slot, c));
}

bool mayFill(const Slot& slot, camper& c, int threshold, int offset, track& needy) {
    std::string destination = c.nextTrack(offset);
    return caseInsCompare(destination, needy.name()) && mayMove(slot, c, threshold, destination) &&
           removalBuffer(slot, slotTrackOf(slot, c)) > 0;
}

bool mayRelieve(const Slot& slot, camper& c, int threshold, int offset, track& crowded) {
    std::string destination = c.nextTrack(offset);
    return caseInsCompare(slotTrackOf(slot, c), crowded.name()) &&
           mayMove(slot, c, threshold, destination) && additionBuffer(slot, destination) > 0;
}

using TrackTest = bool (*)(track& t);
using MoveTest = bool (*)(const Slot& slot, camper& c, int threshold, int offset, track& t);

// The fill and relief passes: campers who gave up least are moved first;
// within a threshold, second choices before third, tracks and campers in
// grid order. A track is left as soon as it is back within that bound.
void balancePass(const Slot& slot, camper* campers, int highestThreshold, TrackTest unbalanced,
                 MoveTest mayMoveFor) {
    for (int threshold = 0; threshold <= highestThreshold; ++threshold) {
        for (int offset = 0; offset <= kLastChoiceOffset; ++offset) {
            for (int t = 1; t <= slot.entries; ++t) {
                track& tested = slot.tracks[t];
                for (int c = 1; c <= numberOfCampers && unbalanced(tested); ++c) {
                    if (mayMoveFor(slot, campers[c], threshold, offset, tested)) {
                        moveCamper(slot, campers[c], offset);
                    }
                }
            }
        }
    }
}

// Only a buffer of exactly 0 stops a separation: a camper holding one track
// twice is worse off than a track a little outside its bounds.
bool maySeparate(const Slot& slot, camper& c, int offset) {
    std::string held = slotTrackOf(slot, c);
    return additionBuffer(slot, c.nextTrack(offset)) != 0 &&
           (!slot.separationGuardsDonor || removalBuffer(slot, held) != 0) &&
           caseInsCompare(held, otherTrackOf(slot, c));
}

void separationPass(const Slot& slot, camper* campers) {
    for (int offset = 0; offset <= kLastChoiceOffset; ++offset) {
        for (int c = 1; c <= numberOfCampers; ++c) {
            // Exactly the lower-case word: "blank" stands for no choice and is
            // walked down the list whatever the destination holds.
            if (slotTrackOf(slot, campers[c]) == "blank" || maySeparate(slot, campers[c], offset)) {
                moveCamper(slot, campers[c], offset);
            }
        }
    }
}

void sortRound(const Slot& slot, camper* campers) {
    // Fill: tracks below their minimum take campers who rank them lower down.
    balancePass(slot, campers, slot.highestFillThreshold, belowMinimum, mayFill);
    // Relief: tracks above their maximum send campers on to later choices.
    balancePass(slot, campers, kHighestHappyNumber, aboveMaximum, mayRelieve);
    separationPass(slot, campers);
}

}  // namespace

void sortTrackA(camper* campers, track* trackAs, track*) {
    sortRound({"A", trackAs, numberOfTrackA, &camper::currentTrackA, &camper::currentTrackB,
               &camper::bumpTrackA, kHighestHappyNumber, true},
              campers);
}

void sortTrackB(camper* campers, track*, track* trackBs) {
    sortRound({"B", trackBs, numberOfTrackB, &camper::currentTrackB, &camper::currentTrackA,
               &camper::bumpTrackB, kHighestHappyNumber - 1, false},
              campers);
}
