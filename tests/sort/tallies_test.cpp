#include "sort/tallies.h"

#include <climits>

#include "camp_tables.h"
#include "test_support.h"

namespace {

const char* kMisuse =
    "\nThe checkAdditionBuffer function is either being used wrong or is broken.\n";

class Tallies : public RunStateTest {};

TEST_F(Tallies, RecountMatchesCurrentTracksIgnoringLetterCaseOnly) {
    Camp camp;
    camp.campers = {
        camperOn("Ann", "archery"),   // letter case differs: counted
        camperOn("Bob", "Archery "),  // trailing blank: counted nowhere
        camperOn("Cat", "Soccer"),    // a Track B track only
        camperOn("Dan", "blank"),
        camperOn("Eve", "Drama"),
    };
    camp.trackAs = {{"Archery", 0, 9}, {"Drama", 0, 9}, {"ARCHERY", 0, 9}};
    camp.trackBs = {{"Soccer", 0, 9}, {"Drama", 0, 9}};
    camp.canceledTrackAs = {{"Archery", 0, 9}};
    buildCamp(camp);
    trackAs[2].hasThisMany(40);  // old counts are replaced, not added to
    canceledTrackAs[1].hasThisMany(7);
    campers[5].bumpTrackB(3);    // Eve: current Track B is now "blank"

    tracksUpdate(campers.get(), trackAs.get(), trackBs.get());

    EXPECT_EQ(countsOf(trackAs.get(), 3), (std::vector<int>{1, 1, 1}));  // listed twice: both
    EXPECT_EQ(countsOf(trackBs.get(), 2), (std::vector<int>{1, 0}));
    EXPECT_EQ(canceledTrackAs[1].currentCount(), 7);
}

TEST_F(Tallies, RecountWithoutCampersEmptiesEveryTrack) {
    buildCamp(tracksOnly({{"Archery", 2, 9}}, {{"Soccer", 2, 9}}));
    trackAs[1].hasThisMany(5);
    trackBs[1].hasThisMany(-3);
    tracksUpdate(campers.get(), trackAs.get(), trackBs.get());
    EXPECT_EQ(trackAs[1].currentCount(), 0);
    EXPECT_EQ(trackBs[1].currentCount(), 0);
}

// Track A: Archery, Drama, archery (one name listed twice), counts 3, 3, 3.
TEST_F(Tallies, MoveShiftsOneCampersPlaceOnEveryMatchingEntry) {
    struct Case {
        std::string slot, from, to;
        std::vector<int> counts;
    } cases[] = {
        {"A", "Drama", "Archery", {4, 2, 4}},
        {"A", "blank", "Drama", {3, 4, 3}},   // from nowhere: only the gain
        {"A", "Drama", "Music", {3, 2, 3}},   // to nowhere: only the loss
        {"A", "Drama", "dRAMA", {3, 3, 3}},   // the same track
        {"a", "Drama", "Archery", {3, 3, 3}},
        {"", "Drama", "Archery", {3, 3, 3}},
        {"B", "Drama", "Archery", {3, 3, 3}},  // bounded by the empty Track B count
    };
    for (const Case& c : cases) {
        resetRunState();
        buildCamp(tracksOnly({{"Archery", 0, 9}, {"Drama", 0, 9}, {"archery", 0, 9}}, {}));
        for (int i = 1; i <= 3; ++i) trackAs[i].hasThisMany(3);
        tracksMove(c.slot, c.from, c.to, trackAs.get());
        EXPECT_EQ(countsOf(trackAs.get(), 3), c.counts)
            << c.slot << " " << c.from << " -> " << c.to;
    }
}

TEST_F(Tallies, MoveHasNoFloor) {
    buildCamp(tracksOnly({{"Archery", 0, 9}}, {}));
    tracksMove("A", "Archery", "blank", trackAs.get());
    EXPECT_EQ(trackAs[1].currentCount(), -1);
}

TEST_F(Tallies, BuffersAnswerFromTheFirstMatchingEntry) {
    // Archery: min 5, max 10, count 5; Crowd: min 5, max 10, count 12;
    // Crowd listed again with other bounds, which the queries never reach.
    buildCamp(tracksOnly({{"Archery", 5, 10}, {"Crowd", 5, 10}, {"crowd", 0, 99}},
                         {{"Soccer", 2, 4}}));
    trackAs[1].hasThisMany(5);
    trackAs[2].hasThisMany(12);
    trackAs[3].hasThisMany(0);
    trackBs[1].hasThisMany(1);
    struct Case {
        std::string name, slot;
        track* table;
        int removal, addition;
        bool misuse;
    } cases[] = {
        {"Archery", "A", trackAs.get(), 0, 5, false},
        {"aRCHERY", "A", trackAs.get(), 0, 5, false},
        {"CROWD", "A", trackAs.get(), 7, -2, false},
        {"Soccer", "B", trackBs.get(), -1, 3, false},
        {"blank", "A", trackAs.get(), 1, 0, false},
        {"Archery ", "A", trackAs.get(), 1, 0, false},
        {"Soccer", "A", trackAs.get(), 1, 0, false},  // a track of the other slot
        {"Archery", "a", trackAs.get(), 1, 0, true},
        {"Archery", "AB", trackAs.get(), 1, 0, true},
        {"Soccer", "b", trackBs.get(), 1, 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkRemovalBuffer(c.name, c.slot, c.table), c.removal) << c.name << c.slot;
        EXPECT_EQ(takeReport(), "") << "removal never reports: " << c.slot;
        EXPECT_EQ(checkAdditionBuffer(c.name, c.slot, c.table), c.addition) << c.name << c.slot;
        EXPECT_EQ(takeReport(), c.misuse ? kMisuse : "") << c.name << c.slot;
    }
}

// Counts and buffers wrap around at the ends of the 32-bit range, through
// defined arithmetic (the sanitizer build checks that).
TEST_F(Tallies, CountsAndBuffersWrapAtThe32BitLimits) {
    buildCamp(tracksOnly({{"Wide", INT_MIN, INT_MAX}, {"Full", 0, INT_MAX}}, {}));
    trackAs[1].hasThisMany(1);
    trackAs[2].hasThisMany(INT_MAX);
    EXPECT_EQ(checkRemovalBuffer("Wide", "A", trackAs.get()), -INT_MAX);
    EXPECT_EQ(checkAdditionBuffer("Wide", "A", trackAs.get()), INT_MAX - 1);

    tracksMove("A", "Wide", "Full", trackAs.get());
    tracksMove("A", "Wide", "Full", trackAs.get());
    EXPECT_EQ(countsOf(trackAs.get(), 2), (std::vector<int>{-1, INT_MIN + 1}));
    EXPECT_EQ(checkAdditionBuffer("Wide", "A", trackAs.get()), INT_MIN);
    EXPECT_EQ(checkRemovalBuffer("Full", "A", trackAs.get()), INT_MIN + 1);
    EXPECT_EQ(trackAs[2].happy(), INT_MIN + 1);

    trackAs[1].hasThisMany(INT_MIN);
    trackAs[1].subtractOne();
    EXPECT_EQ(trackAs[1].currentCount(), INT_MAX);
}

}  // namespace
