#include "input/census.h"

#include <string>

#include "grid_fixture.h"
#include "test_support.h"

namespace {

class Census : public RunStateTest {};

struct Counts {
    int campers, adults, trackA, canceledA, trackB, canceledB;
    bool operator==(const Counts& o) const {
        return campers == o.campers && adults == o.adults && trackA == o.trackA &&
               canceledA == o.canceledA && trackB == o.trackB && canceledB == o.canceledB;
    }
};

std::ostream& operator<<(std::ostream& out, const Counts& c) {
    return out << c.campers << "/" << c.adults << " A " << c.trackA << "/" << c.canceledA
               << " B " << c.trackB << "/" << c.canceledB;
}

Counts countsOf(const CampTables& tables) {
    return {tables.numberOfCampers,        tables.numberOfAdults, tables.numberOfTrackA,
            tables.numberOfCanceledTrackA, tables.numberOfTrackB, tables.numberOfCanceledTrackB};
}

}  // namespace

TEST_F(Census, ReportsEveryMissingGridAndCountsTheOthers) {
    const std::string campersLine = "Oh snap! Couldn't find the campers file. Fail.\n";
    const std::string trackALine = "Oh snap! Couldn't find the track A file. Fail.\n";
    const std::string trackBLine = "Oh snap! Couldn't find the track B file. Fail.\n";
    struct Case {
        bool participants, trackA, trackB;
        int result;
        std::string report;
        Counts counts;
    } cases[] = {
        {false, false, false, 3, campersLine + trackALine + trackBLine, {0, 0, 0, 0, 0, 0}},
        {true, false, true, 1, trackALine, {2, 1, 0, 0, 1, 1}},
        {false, true, true, 1, campersLine, {0, 0, 2, 0, 1, 1}},
        {true, true, false, 1, trackBLine, {2, 1, 2, 0, 0, 0}},
        {true, true, true, 0, "", {2, 1, 2, 0, 1, 1}},
    };
    TempDir dir;
    const std::string present[] = {
        dir.write("p.csv", kParticipantHeader + "Ann,F,7\nBen,M,adult\nCal,M,8\n"),
        dir.write("a.csv", kTrackHeader + "Archery,4,12\nDrama,3,9\n"),
        dir.write("b.csv", kTrackHeader + "Archery,4,12\n*Drama,3,9\n")};
    for (const auto& c : cases) {
        // Left over from an earlier census: every count starts afresh.
        tables.numberOfCampers = tables.numberOfAdults = tables.numberOfTrackA = 9;
        tables.numberOfTrackB = tables.numberOfCanceledTrackA = tables.numberOfCanceledTrackB = 9;
        state.participantFile = c.participants ? present[0] : dir.path() + "/none.csv";
        state.trackAfile = c.trackA ? present[1] : "";
        state.trackBfile = c.trackB ? present[2] : dir.path();  // a folder is no grid
        EXPECT_EQ(census(state), c.result);
        EXPECT_EQ(takeReport(), c.report);
        EXPECT_EQ(countsOf(tables), c.counts);
    }
}

TEST_F(Census, GridTooLargeToReadIsNamedInPlaceOfItsCensus) {
    GridText counted = GridSource::fromBytes(kTrackHeader + "Archery,4,12\n").read();
    GridText tooLarge;
    tooLarge.opened = tooLarge.tooLarge = true;
    const GridText missing;
    struct Case {
        CampGrids grids;
        int unusable;
        std::string report;
    } cases[] = {
        {{tooLarge, counted, tooLarge}, 2,
         "Oh snap! The campers file is larger than 1 GB. Fail.\n"
         "Oh snap! The track B file is larger than 1 GB. Fail.\n"},
        {{missing, tooLarge, missing}, 3,
         "Oh snap! Couldn't find the campers file. Fail.\n"
         "Oh snap! The track A file is larger than 1 GB. Fail.\n"
         "Oh snap! Couldn't find the track B file. Fail.\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(countStuff(c.grids, tables, window), c.unusable);
        EXPECT_EQ(takeReport(), c.report);
    }
    EXPECT_EQ(tables.numberOfTrackA, 0);  // a grid too large is not counted
}

TEST_F(Census, CountsParticipantLinesByTheirGradeCell) {
    struct Case { std::string rows; int campers, adults; } cases[] = {
        {"", 0, 0},
        {"\n", 1, 0},  // an empty line is a camper
        {"Ann,F,Adult,x\nBen,M,NA,x\nCal,M,n/A,x\n", 0, 3},
        {"Ann,F,adult ,x\nBen,M,adults,x\nCal,M,,x\n", 3, 0},
        {"na\n", 0, 1},           // no comma: the whole line is the Grade cell
        {"Ann,adult\n", 0, 1},    // one comma: the second cell stands in
        {"Ann,F,adult\n", 0, 1},  // no comma after the Grade cell
        {"Ann,F,7,adult\n", 1, 0},
        {"Ann,F,7\nBen,M,adult", 1, 1},  // last line without a line feed
        {"Ann,F,7\r\nBen,M,adult\r\n\r\n", 2, 1},
        {"Ann,F,adult\r\n", 0, 1},       // the CR of a Windows line end is no part of the cell
        {"Ann,F,adult\r,x\n", 1, 0},     // a lone CR is
        {"\n\n\n", 3, 0},
    };
    for (const auto& c : cases) {
        useGrids(state, kParticipantHeader + c.rows, kTrackHeader, kTrackHeader);
        ASSERT_EQ(census(state), 0);
        EXPECT_EQ(tables.numberOfCampers, c.campers) << c.rows;
        EXPECT_EQ(tables.numberOfAdults, c.adults) << c.rows;
    }
}

TEST_F(Census, GridWithThirtyRowsOfWhichFourAreAdults) {
    std::string rows;
    for (int i = 1; i <= 30; ++i) {
        rows += "P" + std::to_string(i) + ",F," + (i % 7 == 0 ? "adult" : "6") + ",Grace";
        if (i < 30) rows += "\n";
    }
    for (const char* end : {"", "\n"}) {
        useGrids(state, kParticipantHeader + rows + end, kTrackHeader, kTrackHeader);
        ASSERT_EQ(census(state), 0);
        EXPECT_EQ(tables.numberOfCampers, 26);
        EXPECT_EQ(tables.numberOfAdults, 4);
    }
}

TEST_F(Census, TrackRowIsCanceledOnlyByAnAsteriskInItsNameCell) {
    struct Case { std::string rows; int open, canceled; } cases[] = {
        {"", 0, 0},
        {"\n", 1, 0},
        {"Archery,4,12\n*Drama,3,9\nSoccer*,5,15\n", 1, 2},
        {"Archery,4,12,*\n", 1, 0},       // a note after the name cell
        {"Soccer,5,15,*new\n", 1, 0},
        {"*Archery\n", 0, 1},              // no comma: the whole line is the name
        {"Archery\n", 1, 0},
        {",*,*\n", 1, 0},                 // an empty name cell
        {"Archery,4,12\r\n*Drama,3,9\r\n", 1, 1},
    };
    for (const auto& c : cases) {
        useGrids(state, kParticipantHeader, kTrackHeader + c.rows, kTrackHeader + c.rows);
        ASSERT_EQ(census(state), 0);
        EXPECT_EQ(tables.numberOfTrackA, c.open) << c.rows;
        EXPECT_EQ(tables.numberOfCanceledTrackA, c.canceled) << c.rows;
        EXPECT_EQ(tables.numberOfTrackB, c.open) << c.rows;
        EXPECT_EQ(tables.numberOfCanceledTrackB, c.canceled) << c.rows;
    }
}

TEST_F(Census, HeaderOnlyAndEmptyGridsHaveNoRowsAndAreNotReported) {
    useGrids(state, "", "Track,Min,Max", "Track,Min,Max\r\n");
    EXPECT_EQ(census(state), 0);
    EXPECT_EQ(takeReport(), "");
    EXPECT_EQ(countsOf(tables), (Counts{0, 0, 0, 0, 0, 0}));
}
