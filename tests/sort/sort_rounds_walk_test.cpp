// The sort rounds look names up in an index and walk only the campers who
// can move. This suite holds them to the plain walk over every camper,
// with every test asked through the tallies' own queries, on random camps
// full of what an index can get wrong: names in several letter cases, one
// name listed twice with other bounds, "blank" in both spellings, choices
// that only the other slot offers.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "camp_tables.h"
#include "model/camp_keys.h"
#include "model/compare.h"
#include "model/reference_tallies.h"
#include "model/tallies.h"
#include "sort/sort_rounds.h"
#include "test_support.h"

namespace {

// The rounds as the plain walk: every camper at every step.
struct WalkSlot {
    // "A" or "B", handed to every tallies query together with that slot's own table.
    const char* letter;
    const CampTables& tables;
    // Entries are read from 1 up to and including entries; the walk never touches index 0.
    track* tracks;
    int entries;
    // Member pointers let one walk serve both slots: slotTrack reads the track being sorted,
    // otherTrack the one a move must not duplicate, and bump moves the camper within the sorted
    // slot.
    std::string_view (camper::*slotTrack)() const;
    std::string_view (camper::*otherTrack)() const;
    void (camper::*bump)(int);
    // Last threshold of the filling pass only; the relieving pass goes up to 8 for either slot.
    int highestFillThreshold;
    bool separationGuardsDonor;
};

void walkMove(const WalkSlot& s, camper& c, int offset) {
    // Copied out before the bump, because the getter hands back a view and gives another name once
    // the camper has moved.
    std::string origin((c.*s.slotTrack)());
    (c.*s.bump)(offset);
    tracksMove(s.letter, origin, std::string((c.*s.slotTrack)()), s.tracks, s.tables);
}

// A filling move must land exactly on t, must not repeat the camper's track in the other slot, and
// must leave a track whose removal buffer is still positive. happyPoints() is read before the
// move.
bool walkMayFill(const WalkSlot& s, camper& c, int threshold, int offset, track& t) {
    std::string destination(c.nextTrack(offset));
    return caseInsCompare(destination, t.name()) && c.happyPoints() <= threshold &&
           !caseInsCompare(destination, (c.*s.otherTrack)()) &&
           checkRemovalBuffer(std::string((c.*s.slotTrack)()), s.letter, s.tracks, s.tables) > 0;
}

// The mirror of walkMayFill: here t is the track the camper leaves, and the destination is
// whatever the offset leads to, provided its addition buffer is positive. The window is passed
// along because the addition query takes a stream to report misuse to.
bool walkMayRelieve(const WalkSlot& s, camper& c, int threshold, int offset, track& t,
                    std::ostream& window) {
    std::string destination(c.nextTrack(offset));
    return caseInsCompare((c.*s.slotTrack)(), t.name()) && c.happyPoints() <= threshold &&
           !caseInsCompare(destination, (c.*s.otherTrack)()) &&
           checkAdditionBuffer(destination, s.letter, s.tracks, s.tables, window) > 0;
}

// Pass 0 brings campers to tracks whose happy() is negative, and pass 1 takes them off tracks
// where it is positive. The separation step comes last and works on the places both passes have
// left. The nesting order decides who moves first, so changing it changes the outcome.
void walkRound(const WalkSlot& s, camper* campers, std::ostream& window) {
    const int campersCount = s.tables.numberOfCampers;
    for (int pass = 0; pass < 2; ++pass) {
        int highest = pass == 0 ? s.highestFillThreshold : 8;
        // The threshold is an upper limit, not an exact match: a camper with 2 points is asked at
        // 2 and again at every later threshold, if still eligible.
        for (int threshold = 0; threshold <= highest; ++threshold) {
            for (int offset = 0; offset <= 3; ++offset) {
                for (int t = 1; t <= s.entries; ++t) {
                    track& tested = s.tracks[t];
                    for (int c = 1; c <= campersCount; ++c) {
                        // Asked again before each camper, since the last move may have settled the
                        // track. The break leaves only the camper loop, so the next track still
                        // gets its turn.
                        if (pass == 0 ? tested.happy() >= 0 : tested.happy() <= 0) break;
                        bool moves =
                            pass == 0
                                ? walkMayFill(s, campers[c], threshold, offset, tested)
                                : walkMayRelieve(s, campers[c], threshold, offset, tested, window);
                        if (moves) walkMove(s, campers[c], offset);
                    }
                }
            }
        }
    }
    // No threshold or tested track applies here. Each camper can move more than once, as a later
    // offset starts from wherever the earlier one left them.
    for (int offset = 0; offset <= 3; ++offset) {
        for (int c = 1; c <= campersCount; ++c) {
            camper& k = campers[c];
            std::string held((k.*s.slotTrack)());
            // Any nonzero buffer will do here, while the two passes ask for a positive one: an
            // addition buffer of -2 refuses a relieving move but not a separation.
            bool separates =
                checkAdditionBuffer(std::string(k.nextTrack(offset)), s.letter, s.tracks, s.tables, window) !=
                    0 &&
                (!s.separationGuardsDonor ||
                 checkRemovalBuffer(held, s.letter, s.tracks, s.tables) != 0) &&
                caseInsCompare(held, (k.*s.otherTrack)());
            // A camper held on "blank" moves whatever the buffers say. The comparison is exact, so
            // "Blank" does not count as blank here.
            if (held == "blank" || separates) walkMove(s, k, offset);
        }
    }
}

void walkTrackA(CampTables& walk, std::ostream& window) {
    // The braces follow WalkSlot's field order. Track A fills up to threshold 8, and its
    // separation step also asks the donor track's removal buffer.
    walkRound({"A", walk, walk.trackAs.get(), walk.numberOfTrackA, &camper::currentTrackA,
               &camper::currentTrackB, &camper::bumpTrackA, 8, true},
              walk.campers.get(), window);
}

void walkTrackB(CampTables& walk, std::ostream& window) {
    // Track B fills only up to threshold 7, and its separation step does not ask what the donor
    // track can spare.
    walkRound({"B", walk, walk.trackBs.get(), walk.numberOfTrackB, &camper::currentTrackB,
               &camper::currentTrackA, &camper::bumpTrackB, 7, false},
              walk.campers.get(), window);
}

template <typename Record>
std::unique_ptr<Record[]> copyOf(const std::unique_ptr<Record[]>& table, int count) {
    // One element more than count, because records sit at 1 to count; element 0 stays as
    // constructed.
    std::unique_ptr<Record[]> copy(new Record[static_cast<std::size_t>(count) + 1]);
    for (int i = 1; i <= count; ++i) copy[i] = table[i];
    return copy;
}

// The same camp in tables of its own, for the plain walk.
CampTables copyOf(const CampTables& tables) {
    // Keys are not copied, so a copy has none until the test makes them from that copy's own
    // tables.
    CampTables copy;
    copy.numberOfCampers = tables.numberOfCampers;
    copy.numberOfTrackA = tables.numberOfTrackA;
    copy.numberOfTrackB = tables.numberOfTrackB;
    copy.campers = copyOf(tables.campers, tables.numberOfCampers);
    copy.trackAs = copyOf(tables.trackAs, tables.numberOfTrackA);
    copy.trackBs = copyOf(tables.trackBs, tables.numberOfTrackB);
    return copy;
}

Camp randomCamp(std::mt19937& random) {
    static const char* const kNames[] = {"Archery", "ARCHERY", "archery", "Drama", "dRAMA",
                                         "Soccer",  "Music",   "Chess",   "Canoe"};
    static const char* const kChoices[] = {"Archery", "archery", "Drama",  "DRAMA", "Soccer",
                                           "Music",   "Chess",   "Canoe",  "blank", "Blank",
                                           "Yoga"};
    // Both ends are included: pick(7) gives 0 to 6.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    Camp camp;
    int campers = 1 + pick(30);
    auto table = [&](std::vector<TrackRow>& rows) {
        // Counting down to 0 inclusive gives 1 to 7 rows, so neither slot is ever without a track.
        for (int t = pick(7); t >= 0; --t) {
            int minimum = pick(campers / 2 + 2);
            // The maximum can fall one below the minimum. With 10 campers pick(7) adds 0 to 6
            // before the 1 is taken off, so a minimum of 3 gets a maximum from 2 to 8.
            rows.push_back({kNames[pick(9)], minimum, minimum + pick(campers / 2 + 2) - 1});
        }
    };
    table(camp.trackAs);
    table(camp.trackBs);
    for (int c = 0; c < campers; ++c) {
        camp.campers.push_back({"Camper " + std::to_string(c), kChoices[pick(11)],
                                kChoices[pick(11)], kChoices[pick(11)], kChoices[pick(11)],
                                kChoices[pick(11)]});
    }
    return camp;
}

struct Snapshot {
    std::vector<std::string> tracks;
    std::vector<int> points, countsA, countsB;
    bool operator==(const Snapshot& o) const {
        return tracks == o.tracks && points == o.points && countsA == o.countsA &&
               countsB == o.countsB;
    }
};

Snapshot snapshotOf(const CampTables& tables) {
    Snapshot s;
    for (int c = 1; c <= tables.numberOfCampers; ++c) {
        const camper& k = tables.campers[c];
        // Names keep their letter case, so ending on another spelling of the same track counts as
        // a difference.
        s.tracks.push_back(std::string(k.currentTrackA()) + "/" + std::string(k.currentTrackB()));
        // Both points in one number: 3 for Track A and 1 for Track B give 31.
        s.points.push_back(k.trackAPoints() * 10 + k.trackBPoints());
    }
    s.countsA = countsOf(tables.trackAs.get(), tables.numberOfTrackA);
    s.countsB = countsOf(tables.trackBs.get(), tables.numberOfTrackB);
    return s;
}

// The kept keys say what keys made afresh from the current tracks say.
bool heldKeysMatchTheNames(const CampTables& tables) {
    // Built from the names as they stand now, so a key that a round forgot to update shows up as a
    // mismatch.
    const CampKeys fresh(tables);
    for (int c = 1; c <= tables.numberOfCampers; ++c) {
        if (tables.keys->camperAt(c).held != fresh.camperAt(c).held ||
            tables.keys->camperAt(c).heldIsBlank != fresh.camperAt(c).heldIsBlank) {
            return false;
        }
    }
    return true;
}

class SortRoundsWalk : public RunStateTest {};

TEST_F(SortRoundsWalk, EveryRoundLeavesWhatThePlainWalkLeaves) {
    // A fixed seed repeats the same camps on each run with the same standard library, so the camp
    // number in a failure message can be found again.
    std::mt19937 random(20240601);
    for (int camp = 0; camp < 400; ++camp) {
        resetRunState();
        buildCamp(tables, randomCamp(random));
        // Some campers start further down their lists, as in a second round.
        for (int c = 1; c <= tables.numberOfCampers; ++c) {
            // Must come before the copies are taken, so that all three sets of tables start from
            // the same places.
            if (random() % 3 == 0) tables.campers[c].bumpTrackB(static_cast<int>(random() % 4));
        }
        CampTables walk = copyOf(tables);
        // As in a sort run: keys made once and kept in step by every round.
        CampTables kept = copyOf(tables);
        kept.keys = std::make_unique<CampKeys>(kept);
        // The bumps above changed tracks without touching the counts, so each set is recounted
        // before its first round.
        tracksUpdate(tables);
        tracksUpdate(walk);
        tracksUpdate(kept);
        for (int round = 0; round < 4; ++round) {
            if (round % 2 == 0) {
                sortTrackA(tables);
                walkTrackA(walk, window);
                sortTrackA(kept);
            } else {
                sortTrackB(tables);
                walkTrackB(walk, window);
                sortTrackB(kept);
            }
            // Compared after every round, so a failure names the first round that went apart
            // instead of its later effects.
            ASSERT_TRUE(snapshotOf(tables) == snapshotOf(walk))
                << "camp " << camp << ", round " << round + 1;
            ASSERT_TRUE(snapshotOf(kept) == snapshotOf(walk))
                << "kept keys, camp " << camp << ", round " << round + 1;
            ASSERT_TRUE(heldKeysMatchTheNames(kept)) << "camp " << camp << ", round " << round + 1;
        }
        EXPECT_EQ(takeReport(), "");
    }
}

}  // namespace
