/*
 * Runs one sort round at a time on small camps and compares where each camper ends up, with what
 * points, and how full the tracks are. A round has three passes in a fixed order: fill brings
 * tracks up to their minimum, relief takes campers off tracks above their maximum, and separation
 * moves campers who hold the same track in both slots. The cases are a table, and one test builds,
 * sorts and checks each in turn. Campers must be bumped to their starting places before the
 * recount, because the round relies on the counts.
 */
#include "sort/sort_rounds.h"

#include "camp_tables.h"
#include "model/tallies.h"
#include "test_support.h"

namespace {

// A camper's state before the round: bumped down its list in one slot.
struct StartBump {
    // Counted from 1, in the order of the camper rows.
    int camper;
    char slot;
    // Offset 0 is the second choice for 1 point, and offset 3 the fifth for 4 points.
    int offset;
};

// The points are the sum over both slots, so a move in one slot changes only its own share.
struct Placement {
    std::string trackA, trackB;
    int happy;
    bool operator==(const Placement& o) const {
        return trackA == o.trackA && trackB == o.trackB && happy == o.happy;
    }
};

// Lets a failed comparison print placements as text, such as T/X/1.
std::ostream& operator<<(std::ostream& out, const Placement& p) {
    return out << p.trackA << "/" << p.trackB << "/" << p.happy;
}

// Every camp below was worked through by hand. Only the round's own slot has
// tracks: the other slot's table is empty, which a round must not need.
struct RoundCase {
    const char* what;
    // Either 'A' or 'B'; it picks both the table the tracks go into and the sort that runs.
    char round;
    std::vector<TrackRow> tracks;
    std::vector<CamperRow> campers;
    // A camper without a bump starts on the first choice in both slots with 0 points.
    std::vector<StartBump> bumps;
    std::vector<Placement> expected;
    // One number for each track, in the order of the tracks above.
    std::vector<int> counts;
};

// To follow one, take the case where relief runs before separation. Ann holds X twice with 2 + 2
// points, Ben holds X and P with 0 + 2, and X takes one camper. Relief moves Ben, who has fewer
// points, to his second choice Z, giving 1 + 2 = 3. Separation then moves Ann to Z, her fourth
// choice, giving 3 + 2 = 5. X ends with nobody and Z with two. Hal's cases show the limit of Track
// B's fill: at 8 points Track A's fill puts him on T, while in Track B only separation moves him,
// to U.
const RoundCase kCases[] = {
    {"fill stops as soon as the minimum is reached, though the track takes more",
     'A',
     {{"X", 0, 10}, {"Y", 2, 2}},
     {{"Ann", "X", "Y", "P", "Q", "R"}, {"Ben", "X", "Y", "P", "Q", "R"},
      {"Cat", "X", "Y", "P", "Q", "R"}, {"Dan", "X", "Y", "P", "Q", "R"}},
     {},
     {{"Y", "X", 1}, {"Y", "X", 1}, {"X", "X", 0}, {"X", "X", 0}},
     {2, 2}},
    {"fill moves the camper who gave up less first, not the first in the grid",
     'A',
     {{"X", 0, 10}, {"T", 1, 5}},
     {{"Ann", "X", "T", "P", "Q", "R"}, {"Ben", "X", "T", "P", "Q", "R"}},
     {{1, 'B', 1}},
     {{"X", "P", 2}, {"T", "X", 1}},
     {1, 1}},
    {"fill: a lower Happy Number goes before a nearer choice",
     'A',
     {{"X", 0, 5}, {"T", 1, 5}},
     {{"Ann", "X", "T", "P", "Q", "R"}, {"Ben", "X", "P", "T", "Q", "R"}},
     {{1, 'B', 1}},
     {{"X", "P", 2}, {"T", "X", 2}},
     {1, 1}},
    {"fill never hands a camper the track it holds in the other slot, in any case",
     'A',
     {{"X", 0, 10}, {"T", 1, 5}},
     {{"Ann", "X", "T", "t", "Q", "R"}},
     {{1, 'B', 1}},
     {{"X", "t", 2}},
     {1, 0}},
    {"Track A: a donor at its minimum is kept by fill and separation alike",
     'A',
     {{"X", 1, 10}, {"T", 1, 5}},
     {{"Ann", "X", "T", "P", "Q", "R"}},
     {},
     {{"X", "X", 0}},
     {1, 0}},
    {"Track B: separation leaves a donor at its minimum",
     'B',
     {{"X", 1, 10}, {"T", 1, 5}},
     {{"Ann", "X", "T", "P", "Q", "R"}},
     {},
     {{"X", "T", 1}},
     {0, 1}},
    {"fill takes nobody from a donor already below its minimum",
     'A',
     {{"X", 2, 5}, {"T", 1, 5}},
     {{"Ann", "X", "T", "P", "Q", "R"}},
     {{1, 'B', 1}},
     {{"X", "P", 2}},
     {1, 0}},
    {"relief moves the camper who gave up less first",
     'A',
     {{"X", 0, 1}, {"Z", 0, 5}},
     {{"Ann", "X", "Z", "P", "Q", "R"}, {"Ben", "X", "Z", "P", "Q", "R"}},
     {{1, 'B', 1}},
     {{"X", "P", 2}, {"Z", "X", 1}},
     {1, 1}},
    {"relief never hands a camper the track it holds in the other slot",
     'A',
     {{"X", 0, 0}, {"T", 0, 5}},
     {{"Ann", "X", "T", "P", "Q", "R"}},
     {{1, 'B', 0}},
     {{"X", "T", 1}},
     {1, 0}},
    {"relief skips a full second choice and takes the third",
     'A',
     {{"X", 1, 1}, {"F", 0, 1}, {"Z", 0, 5}},
     {{"Ann", "X", "F", "Z", "P", "Q"}, {"Ben", "X", "F", "Z", "P", "Q"},
      {"Cat", "X", "F", "Z", "P", "Q"}, {"Dan", "F", "P", "Q", "R", "S"}},
     {},
     {{"Z", "X", 2}, {"Z", "X", 2}, {"X", "X", 0}, {"F", "F", 0}},
     {1, 1, 2}},
    {"fill tries second choices on every track before any third choice",
     'A',
     {{"X", 0, 5}, {"T1", 1, 5}, {"T2", 1, 5}},
     {{"Ann", "X", "T2", "T1", "P", "Q"}},
     {},
     {{"T2", "X", 1}},
     {0, 0, 1}},
    {"relief moves only campers on the crowded track",
     'A',
     {{"X", 0, 0}, {"F", 0, 5}, {"Z", 0, 5}},
     {{"Dan", "F", "Z", "P", "Q", "R"}, {"Ann", "X", "Z", "P", "Q", "R"}},
     {{1, 'B', 1}, {2, 'B', 1}},
     {{"F", "P", 2}, {"Z", "P", 3}},
     {0, 1, 1}},
    {"relief runs before separation, which then moves a camper onto its own track",
     'A',
     {{"X", 0, 1}, {"Z", 0, 5}},
     {{"Ann", "P", "Q", "X", "Z", "R"}, {"Ben", "X", "Z", "P", "Q", "R"}},
     {{1, 'A', 1}, {1, 'B', 1}, {2, 'B', 1}},
     {{"Z", "X", 5}, {"Z", "P", 3}},
     {0, 2}},
    {"relief refuses a destination above its maximum",
     'A',
     {{"X", 0, 0}, {"Y", 0, 0}},
     {{"Ann", "X", "Y", "P", "Q", "R"}, {"Ben", "Y", "P", "Q", "R", "S"}},
     {{1, 'B', 1}},
     {{"X", "P", 2}, {"Y", "Y", 0}},
     {1, 1}},
    {"separation takes a destination above its maximum",
     'A',
     {{"X", 0, 0}, {"Y", 0, 0}},
     {{"Ann", "X", "Y", "P", "Q", "R"}, {"Ben", "Y", "P", "Q", "R", "S"}},
     {},
     {{"Y", "X", 1}, {"Y", "Y", 0}},
     {0, 2}},
    {"fill runs before relief: the first mover fills, the second is separated",
     'A',
     {{"X", 0, 1}, {"T", 1, 5}, {"Z", 0, 5}},
     {{"Ann", "X", "Z", "T", "P", "Q"}, {"Ben", "X", "Z", "T", "P", "Q"}},
     {},
     {{"T", "X", 2}, {"Z", "X", 1}},
     {0, 1, 1}},
    {"separation leaves a slot track already below its minimum",
     'A',
     {{"X", 3, 5}, {"Y", 0, 5}},
     {{"Ann", "X", "Y", "P", "Q", "R"}},
     {},
     {{"Y", "X", 1}},
     {0, 1}},
    {"separation moves a same-track camper to the first choice with room",
     'A',
     {{"X", 0, 5}, {"Y", 0, 0}, {"Z", 0, 5}},
     {{"Ann", "X", "Y", "Z", "P", "Q"}},
     {},
     {{"Z", "X", 2}},
     {0, 0, 1}},
    {"same track in both slots is told apart from letter case alone",
     'A',
     {{"X", 0, 5}, {"Z", 0, 5}},
     {{"Ann", "x", "X", "Z", "P", "Q"}},
     {{1, 'A', 0}},
     {{"Z", "x", 2}},
     {0, 1}},
    {"a blank first choice walks down its list; Blank in capitals does not",
     'B',
     {{"Y", 0, 0}},
     {{"Ann", "blank", "blank", "Y", "P", "Q"},
      {"Ben", "blank", "blank", "blank", "blank", "blank"},
      {"Cat", "Blank", "Y", "P", "Q", "R"}},
     {},
     {{"blank", "Y", 2}, {"blank", "blank", 4}, {"Blank", "Blank", 0}},
     {1}},
    {"a blank camper moves on even in a slot without tracks",
     'A',
     {},
     {{"Ann", "blank", "X", "P", "Q", "R"}},
     {},
     {{"X", "blank", 1}},
     {}},
    {"Track A fill moves a camper with Happy Number 8",
     'A',
     {{"S", 0, 5}, {"T", 1, 5}, {"U", 0, 5}},
     {{"Hal", "P", "U", "T", "R", "S"}},
     {{1, 'A', 3}, {1, 'B', 3}},
     {{"T", "S", 6}},
     {0, 1, 0}},
    {"Track B fill stops at 7: Happy Number 8 is only separated",
     'B',
     {{"S", 0, 5}, {"T", 1, 5}, {"U", 0, 5}},
     {{"Hal", "P", "U", "T", "R", "S"}},
     {{1, 'A', 3}, {1, 'B', 3}},
     {{"S", "U", 5}},
     {0, 0, 1}},
    {"Track B relief still moves a camper with Happy Number 8",
     'B',
     {{"S", 0, 0}, {"V", 0, 0}, {"U", 0, 5}},
     {{"Hal", "P", "V", "U", "R", "S"}, {"Vic", "V", "P", "Q", "R", "T"}},
     {{1, 'A', 3}, {1, 'B', 3}},
     {{"S", "U", 6}, {"V", "V", 0}},
     {0, 1, 1}},
};

class SortRounds : public RunStateTest {
protected:
    // Fills just the round's own slot, then sets the starting places.
    void build(const RoundCase& c) {
        Camp camp;
        camp.campers = c.campers;
        (c.round == 'A' ? camp.trackAs : camp.trackBs) = c.tracks;
        buildCamp(tables, camp);
        // The bumps change the campers and not the tracks, so they go before the recount.
        for (const StartBump& b : c.bumps) {
            if (b.slot == 'A') tables.campers[b.camper].bumpTrackA(b.offset);
            else tables.campers[b.camper].bumpTrackB(b.offset);
        }
        tracksUpdate(tables);
    }

    // Must follow the same letter as build, or the counts would be read from the empty table.
    track* slotTable(char round) {
        return round == 'A' ? tables.trackAs.get() : tables.trackBs.get();
    }
    int slotEntries(char round) {
        return round == 'A' ? tables.numberOfTrackA : tables.numberOfTrackB;
    }

    // Copies the names out of the tables, so a result stays as it was when they change. Campers
    // start at 1.
    std::vector<Placement> placements() {
        std::vector<Placement> result;
        for (int i = 1; i <= tables.numberOfCampers; ++i) {
            result.push_back({std::string(tables.campers[i].currentTrackA()),
                              std::string(tables.campers[i].currentTrackB()),
                              tables.campers[i].happyPoints()});
        }
        return result;
    }
};

TEST_F(SortRounds, EachPassMovesExactlyTheCampersWorkedOutByHand) {
    for (const RoundCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // Without this a camp would start with what the case before left behind.
        resetRunState();
        build(c);

        if (c.round == 'A') sortTrackA(tables);
        else sortTrackB(tables);

        EXPECT_EQ(placements(), c.expected);
        // Taken before the recount below, so these are the counts the round kept while it moved
        // campers.
        std::vector<int> counts = countsOf(slotTable(c.round), slotEntries(c.round));
        EXPECT_EQ(counts, c.counts);
        // Every move went through the tallies: a recount changes nothing.
        tracksUpdate(tables);
        // A move that changed a camper but not both tracks' counts would show up here as a
        // difference.
        EXPECT_EQ(countsOf(slotTable(c.round), slotEntries(c.round)), counts);
        // The rounds themselves write nothing to the report.
        EXPECT_EQ(takeReport(), "");
    }
}

}  // namespace
