/*
 * Checks the camper counts kept in the track entries and the buffers worked out from them. The
 * tests of moves and buffers put the functions that take names and a slot letter, and SlotIndex,
 * which takes keys, through the same expected numbers. Each test fills `tables` with buildCamp,
 * sets counts with hasThisMany, and then reads entries numbered from 1. Both routes change the
 * counts in the same table, so a second move starts from what the first one left.
 */
#include "model/tallies.h"

#include <climits>

#include "reference_tallies.h"
#include "sort/slot_index.h"

#include "camp_tables.h"
#include "test_support.h"

namespace {

// Expected word for word, newlines included, when checkAdditionBuffer gets a slot other than
// exactly "A" or "B".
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
    buildCamp(tables, camp);
    tables.trackAs[2].hasThisMany(40);  // old counts are replaced, not added to
    tables.canceledTrackAs[1].hasThisMany(7);
    tables.campers[5].bumpTrackB(3);    // Eve: current Track B is now "blank"

    tracksUpdate(tables);

    // Ann counts for entries 1 and 3, Eve for entry 2. The names of Bob, Cat and Dan match no
    // Track A entry.
    EXPECT_EQ(countsOf(tables.trackAs.get(), 3),
              (std::vector<int>{1, 1, 1}));  // listed twice: both
    // Soccer has Cat. Drama drops to 0 because Eve's Track B has moved on, although her Track A
    // still counts above.
    EXPECT_EQ(countsOf(tables.trackBs.get(), 2), (std::vector<int>{1, 0}));
    // The recount leaves canceled tracks alone, so 7 stays even though Ann's track has that name.
    EXPECT_EQ(tables.canceledTrackAs[1].currentCount(), 7);
}

TEST_F(Tallies, RecountWithoutCampersEmptiesEveryTrack) {
    buildCamp(tables, tracksOnly({{"Archery", 2, 9}}, {{"Soccer", 2, 9}}));
    tables.trackAs[1].hasThisMany(5);
    // Counts may be negative, and the recount must not start from such a value either.
    tables.trackBs[1].hasThisMany(-3);
    tracksUpdate(tables);
    EXPECT_EQ(tables.trackAs[1].currentCount(), 0);
    EXPECT_EQ(tables.trackBs[1].currentCount(), 0);
}

// Track A: Archery, Drama, archery (one name listed twice), counts 3, 3, 3.
// The slot index's move must shift exactly what the plain walk shifts.
TEST_F(Tallies, MoveShiftsOneCampersPlaceOnEveryMatchingEntry) {
    // Drama to Archery takes one from entry 2 (3 - 1 = 2) and adds one to both entries named
    // Archery (3 + 1 = 4). Track names ignore letter case but the slot letter does not, so "a"
    // changes nothing.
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
        buildCamp(tables, tracksOnly({{"Archery", 0, 9}, {"Drama", 0, 9}, {"archery", 0, 9}}, {}));
        for (int i = 1; i <= 3; ++i) tables.trackAs[i].hasThisMany(3);
        tracksMove(c.slot, c.from, c.to, tables.trackAs.get(), tables);
        EXPECT_EQ(countsOf(tables.trackAs.get(), 3), c.counts)
            << c.slot << " " << c.from << " -> " << c.to;
        // SlotIndex is built on one table and takes no slot letter, so the cases with other
        // letters have no counterpart here.
        if (c.slot != "A") continue;
        // tracksMove has already changed the counts, so they go back to 3 before the same move is
        // made by key.
        for (int i = 1; i <= 3; ++i) tables.trackAs[i].hasThisMany(3);
        SlotIndex slot(tables.trackAs.get(), tables.numberOfTrackA);
        // keyOf also gives a key to a name that no entry has, such as "blank" or "Music"; moving
        // from or to such a key changes only the other side.
        slot.move(slot.keyOf(c.from), slot.keyOf(c.to));
        EXPECT_EQ(countsOf(tables.trackAs.get(), 3), c.counts) << c.from << " -> " << c.to;
    }
}

TEST_F(Tallies, MoveHasNoFloor) {
    buildCamp(tables, tracksOnly({{"Archery", 0, 9}}, {}));
    tracksMove("A", "Archery", "blank", tables.trackAs.get(), tables);
    EXPECT_EQ(tables.trackAs[1].currentCount(), -1);
    SlotIndex slot(tables.trackAs.get(), tables.numberOfTrackA);
    // Continues from the -1 that tracksMove left, hence -2 below.
    slot.move(slot.keyOf("Archery"), slot.keyOf("blank"));
    EXPECT_EQ(tables.trackAs[1].currentCount(), -2);
}

TEST_F(Tallies, BuffersAnswerFromTheFirstMatchingEntry) {
    // Archery: min 5, max 10, count 5; Crowd: min 5, max 10, count 12;
    // Crowd listed again with other bounds, which the queries never reach.
    buildCamp(tables, tracksOnly({{"Archery", 5, 10}, {"Crowd", 5, 10}, {"crowd", 0, 99}},
                         {{"Soccer", 2, 4}}));
    tables.trackAs[1].hasThisMany(5);
    tables.trackAs[2].hasThisMany(12);
    tables.trackAs[3].hasThisMany(0);
    tables.trackBs[1].hasThisMany(1);
    // Removal is count minus minimum and addition is maximum minus count: Crowd gives 12 - 5 = 7
    // and 10 - 12 = -2. Its second listing would have given 0 and 99. A name not found in the slot
    // gives 1 and 0, and so does a wrong slot letter, which `misuse` marks because the addition
    // check must then also report it.
    struct Case {
        std::string name, slot;
        track* table;
        int removal, addition;
        bool misuse;
    } cases[] = {
        {"Archery", "A", tables.trackAs.get(), 0, 5, false},
        {"aRCHERY", "A", tables.trackAs.get(), 0, 5, false},
        {"CROWD", "A", tables.trackAs.get(), 7, -2, false},
        {"Soccer", "B", tables.trackBs.get(), -1, 3, false},
        {"blank", "A", tables.trackAs.get(), 1, 0, false},
        {"Archery ", "A", tables.trackAs.get(), 1, 0, false},
        {"Soccer", "A", tables.trackAs.get(), 1, 0, false},  // a track of the other slot
        {"Archery", "a", tables.trackAs.get(), 1, 0, true},
        {"Archery", "AB", tables.trackAs.get(), 1, 0, true},
        {"Soccer", "b", tables.trackBs.get(), 1, 0, true},
    };
    SlotIndex slotA(tables.trackAs.get(), tables.numberOfTrackA);
    SlotIndex slotB(tables.trackBs.get(), tables.numberOfTrackB);
    for (const Case& c : cases) {
        EXPECT_EQ(checkRemovalBuffer(c.name, c.slot, c.table, tables), c.removal)
            << c.name << c.slot;
        // Taking the report here also makes sure that the next one holds only what
        // checkAdditionBuffer wrote.
        EXPECT_EQ(takeReport(), "") << "removal never reports: " << c.slot;
        EXPECT_EQ(checkAdditionBuffer(c.name, c.slot, c.table, tables, window), c.addition)
            << c.name << c.slot;
        EXPECT_EQ(takeReport(), c.misuse ? kMisuse : "") << c.name << c.slot;
        if (c.misuse) continue;
        SlotIndex& slot = c.slot == "A" ? slotA : slotB;
        EXPECT_EQ(slot.removalBuffer(slot.keyOf(c.name)), c.removal) << c.name << c.slot;
        EXPECT_EQ(slot.additionBuffer(slot.keyOf(c.name)), c.addition) << c.name << c.slot;
    }
}

// Counts and buffers wrap around at the ends of the 32-bit range, through
// defined arithmetic (the sanitizer build checks that).
TEST_F(Tallies, CountsAndBuffersWrapAtThe32BitLimits) {
    buildCamp(tables, tracksOnly({{"Wide", INT_MIN, INT_MAX}, {"Full", 0, INT_MAX}}, {}));
    tables.trackAs[1].hasThisMany(1);
    tables.trackAs[2].hasThisMany(INT_MAX);
    SlotIndex slot(tables.trackAs.get(), tables.numberOfTrackA);
    const int wide = slot.keyOf("Wide");
    const int full = slot.keyOf("Full");
    // 1 - INT_MIN is 2^31 + 1, which wraps by 2^32 to -(2^31 - 1), that is -INT_MAX.
    EXPECT_EQ(slot.removalBuffer(wide), -INT_MAX);
    EXPECT_EQ(slot.additionBuffer(wide), INT_MAX - 1);

    // Two moves take Wide from 1 to -1, while Full steps from INT_MAX to INT_MIN and then to
    // INT_MIN + 1.
    slot.move(wide, full);
    slot.move(wide, full);
    EXPECT_EQ(countsOf(tables.trackAs.get(), 2), (std::vector<int>{-1, INT_MIN + 1}));
    // INT_MAX - (-1) is one past the top of the range and wraps to INT_MIN.
    EXPECT_EQ(slot.additionBuffer(wide), INT_MIN);
    EXPECT_EQ(slot.removalBuffer(full), INT_MIN + 1);
    EXPECT_EQ(tables.trackAs[2].happy(), INT_MIN + 1);

    tables.trackAs[1].hasThisMany(INT_MIN);
    // Wrapping works downwards too: one below INT_MIN is INT_MAX.
    tables.trackAs[1].subtractOne();
    EXPECT_EQ(tables.trackAs[1].currentCount(), INT_MAX);
}

}  // namespace
