/*
 * Loads small track grids into the run's tables and compares the tables with the expected records.
 * A run goes through fixed stages: the census counts open and canceled rows, createTables makes
 * the tables, and loadTracks fills them from the grid text. The census and the loader divide the
 * text differently, so several tests use short or empty rows to pin down what happens when the two
 * disagree.
 */
#include "input/track_loader.h"

#include <cstdint>
#include <string>
#include <vector>

#include "grid_fixture.h"
#include "test_support.h"

namespace {

// The part of a track that comes from its grid row, with the equality and printing that gtest
// needs to compare whole lists and show a mismatch.
struct Loaded {
    std::string name;
    int min, max;
    bool operator==(const Loaded& o) const {
        return name == o.name && min == o.min && max == o.max;
    }
};

std::ostream& operator<<(std::ostream& out, const Loaded& t) {
    return out << "{" << t.name << "," << t.min << "," << t.max << "}";
}

using Tracks = std::vector<Loaded>;

// The tables count from 1, so entry 0 is skipped and count itself is included. A freshly loaded
// track must have no campers yet, which is checked on the way.
Tracks tracksOf(track* table, int count) {
    Tracks tracks;
    for (int i = 1; i <= count; ++i) {
        EXPECT_EQ(table[i].currentCount(), 0);
        tracks.push_back({table[i].name(), table[i].min(), table[i].max()});
    }
    return tracks;
}

class TrackLoader : public RunStateTest {
protected:
    // Starts from a reset state, so one test can load several grids in turn. The census must come
    // before createTables and loadTracks, which work with its counts.
    void load(const std::string& trackARows, const std::string& trackBRows) {
        resetRunState();
        useGrids(state, kParticipantHeader, kTrackHeader + trackARows, kTrackHeader + trackBRows);
        ASSERT_EQ(census(state), 0);
        tables.createTables();
        loadTracks(readGrids(state).trackA, readGrids(state).trackB, tables, window);
    }
};

}  // namespace

TEST_F(TrackLoader, SplitsOpenAndCanceledRowsOfBothGrids) {
    load("Archery,4,12\n*Drama,3,9\nSoccer,5,15\n", "*Archery,2,8\nDrama,1,9");
    // The report shows the order of the passes: the open tracks of both grids first, then the
    // canceled ones of both.
    EXPECT_EQ(takeReport(),
              "\nLoading track As.\nLoading track Bs.\nLoading canceled track As."
              "\nLoading canceled track Bs.\nTracks are loaded.\n");
    EXPECT_EQ(tracksOf(tables.trackAs.get(), tables.numberOfTrackA),
              (Tracks{{"Archery", 4, 12}, {"Soccer", 5, 15}}));
    EXPECT_EQ(tracksOf(tables.canceledTrackAs.get(), tables.numberOfCanceledTrackA),
              (Tracks{{"*Drama", 3, 9}}));
    EXPECT_EQ(tracksOf(tables.trackBs.get(), tables.numberOfTrackB), (Tracks{{"Drama", 1, 9}}));
    EXPECT_EQ(tracksOf(tables.canceledTrackBs.get(), tables.numberOfCanceledTrackB),
              (Tracks{{"*Archery", 2, 8}}));
    // Each open track's grid line, for the report's hints.
    EXPECT_EQ(tables.gridLines.trackAs, (std::vector<std::int64_t>{0, 2, 4}));
    EXPECT_EQ(tables.gridLines.trackBs, (std::vector<std::int64_t>{0, 3}));
}

TEST_F(TrackLoader, ReadsNamesAndNumbersAsWritten) {
    // A number is read from the start of its cell up to the first character that does not fit: 4.5
    // gives 4 and "12 campers" gives 12. 2147483648 is one more than a 32-bit int holds and gives
    // 0. Names keep their blanks, and an asterisk at either end of the name marks the track as
    // canceled.
    struct Case { std::string rows; Tracks open, canceled; } cases[] = {
        {"Archery,4,12,extra\n", {{"Archery", 4, 12}}, {}},
        {"Archery, 4 ,12 campers\n", {{"Archery", 4, 12}}, {}},
        {"Archery,4.5,12\n", {{"Archery", 4, 12}}, {}},
        {" Archery ,-1,+7\n", {{" Archery ", -1, 7}}, {}},
        {"Archery*,2,8\n", {}, {{"Archery*", 2, 8}}},
        // Texts that give no number are 0.
        {"Archery,,\n", {{"Archery", 0, 0}}, {}},
        {"Archery,four,-\n", {{"Archery", 0, 0}}, {}},
        {"Archery,99999999999,2147483648\n", {{"Archery", 0, 0}}, {}},
        {"Archery\n", {{"Archery\n", 0, 0}}, {}},  // no comma: the name runs to the end
        // A note with an asterisk after the name cell leaves the track open.
        {"Soccer,5,15,*new\n", {{"Soccer", 5, 15}}, {}},
        {"Archery,4,12\r\n*Drama,3,9\r\n", {{"Archery", 4, 12}}, {{"*Drama", 3, 9}}},
        {"Caf\xE9,0,8\n", {{"Caf\xE9", 0, 8}}, {}},
        // "Soccer,5" lacks a comma: its minimum runs into the canceled row,
        // which is then no record of its own, and the canceled pass stops
        // where the grid ends.
        {"Soccer,5\n*Drama,3,9\nArchery,4,12\n", {{"Soccer", 5, 3}, {"Archery", 4, 12}}, {}},
        // The same, with a canceled row after it that is found.
        {"Soccer,5\n*Drama,3,9\n*Art,1,2\n", {{"Soccer", 5, 3}}, {{"*Art", 1, 2}}},
    };
    for (const auto& c : cases) {
        load(c.rows, "");
        EXPECT_EQ(tracksOf(tables.trackAs.get(), tables.numberOfTrackA), c.open) << c.rows;
        EXPECT_EQ(tracksOf(tables.canceledTrackAs.get(), tables.numberOfCanceledTrackA), c.canceled)
            << c.rows;
    }
}

TEST_F(TrackLoader, EmptyLineShiftsRecordsAndTheOpenPassReadsPastTheEnd) {
    // The empty line counts as an open track, so there are three places for two open records.
    // Drama's name is read from the empty line on and takes in its line break, and the third place
    // is left with an empty name and zeros.
    load("Archery,4,12\n\nDrama,3,9\n*Soccer,5,15\n", "");
    EXPECT_EQ(tracksOf(tables.trackAs.get(), tables.numberOfTrackA),
              (Tracks{{"Archery", 4, 12}, {"\nDrama", 3, 9}, {"", 0, 0}}));
    EXPECT_EQ(tracksOf(tables.canceledTrackAs.get(), tables.numberOfCanceledTrackA),
              (Tracks{{"*Soccer", 5, 15}}));
}

TEST_F(TrackLoader, BrokenFixtureGridLoadsWhatItHolds) {
    resetRunState();
    state.participantFile = GridSource::fromBytes(kParticipantHeader);
    state.trackAfile = fixturePath("input/fixtures/track_short_row.csv");
    state.trackBfile = fixturePath("input/fixtures/track_b_windows.csv");
    ASSERT_EQ(census(state), 0);
    // The census counts a canceled row here, but the load finds no such record and lowers the
    // count to 0. A count read before loading can therefore be too high.
    ASSERT_EQ(tables.numberOfCanceledTrackA, 1);
    tables.createTables();
    loadTracks(readGrids(state).trackA, readGrids(state).trackB, tables, window);
    EXPECT_EQ(tables.numberOfCanceledTrackA, 0);
    // Soccer's minimum 5 is above its maximum 3: the loader keeps the pair as read and does not
    // check their order.
    EXPECT_EQ(tracksOf(tables.trackAs.get(), tables.numberOfTrackA),
              (Tracks{{"Soccer", 5, 3}, {"Archery", 4, 12}}));
    EXPECT_EQ(tracksOf(tables.trackBs.get(), tables.numberOfTrackB),
              (Tracks{{"Caf\xE9 ", 0, 8}, {"Drama", 1, 9}, {"Soccer", 1, 15}}));
    EXPECT_EQ(tracksOf(tables.canceledTrackBs.get(), tables.numberOfCanceledTrackB),
              (Tracks{{"*Archery ", 2, 8}}));
}

TEST_F(TrackLoader, UnreadableGridGivesEmptyOpenTracksAndNoCanceled) {
    useGrids(state, kParticipantHeader, kTrackHeader + "Archery,4,12\n*Drama,3,9\n", kTrackHeader);
    ASSERT_EQ(census(state), 0);
    tables.createTables();
    // The census saw one open and one canceled row, but the load gets an empty text for grid A.
    // The open count stays 1 with a blank track, while the canceled count drops to 0.
    loadTracks(GridText(), readGrids(state).trackB, tables, window);
    EXPECT_EQ(tracksOf(tables.trackAs.get(), tables.numberOfTrackA), (Tracks{{"", 0, 0}}));
    EXPECT_EQ(tables.numberOfCanceledTrackA, 0);
}
