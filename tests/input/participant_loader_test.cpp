#include "input/participant_loader.h"

#include <cstdint>
#include <string>
#include <vector>

#include "grid_fixture.h"
#include "test_support.h"

namespace {

class ParticipantLoader : public RunStateTest {
protected:
    // Counts and loads the participant grid alone.
    void load(const std::string& rows) {
        useGrids(state, kParticipantHeader + rows, kTrackHeader, kTrackHeader);
        ASSERT_EQ(census(state), 0);
        tables.createTables();
        loadCampers(readGrids(state).participants, tables, window);
    }
};

std::vector<std::string> fieldsOf(camper& c) {
    std::vector<std::string> fields;
    for (std::string_view field : {c.name(), c.getGender(), c.getGrade(), c.getChurch(),
                                   c.getBibleStudy(), c.getC1(), c.getC2(), c.getC3(), c.getC4(),
                                   c.getC5(), c.currentTrackA(), c.currentTrackB()}) {
        fields.emplace_back(field);
    }
    return fields;
}

using Names = std::vector<std::string>;

}  // namespace

TEST_F(ParticipantLoader, SplitsCampersAndAdultsInGridOrder) {
    load("Ann,F,7,Grace,Lee,Archery ,Drama,Soccer,Crafts,Music,extra,cells\n"
         "Ben,M,N/A,Hope,Kim,Drama,Archery,Soccer,Crafts,Music,\n"
         "Cal,M,8,Grace,Lee,Soccer,Drama,Archery,Crafts,Music,\n"
         "Dee,F,adult,Hope,Kim,Music,Drama,Soccer,Crafts,Archery,\n");
    EXPECT_EQ(takeReport(),
              "Loading participants ...\nCampers are loaded.\nAdults are loaded.\n");
    ASSERT_EQ(tables.numberOfCampers, 2);
    ASSERT_EQ(tables.numberOfAdults, 2);
    // Cells are stored as written, trailing blank included; the first choice
    // is the starting track in both slots.
    EXPECT_EQ(fieldsOf(tables.campers[1]),
              (Names{"Ann", "F", "7", "Grace", "Lee", "Archery ", "Drama", "Soccer", "Crafts",
                     "Music", "Archery ", "Archery "}));
    EXPECT_EQ(tables.campers[1].happyPoints(), 0);
    EXPECT_EQ(tables.campers[2].name(), "Cal");
    EXPECT_EQ(fieldsOf(tables.adults[1]),
              (Names{"Ben", "M", "N/A", "Hope", "Kim", "Drama", "Archery", "Soccer", "Crafts",
                     "Music", "Drama", "Drama"}));
    EXPECT_EQ(tables.adults[2].name(), "Dee");
}

// Each entry also keeps the line its record began on, an empty line before
// it included, so the report can say where to look.
TEST_F(ParticipantLoader, RecordsGoByCommasNotLines) {
    using Lines = std::vector<std::int64_t>;
    struct Case {
        std::string rows;
        Names campers, adults;
        int campersCounted, adultsCounted;
        Lines camperLines, adultLines;
    } cases[] = {
        {"", {}, {}, 0, 0, {}, {}},
        {"Ben,M,adult,,,,,,,,\n", {}, {"Ben"}, 0, 1, {}, {2}},
        {"Ann,F,7,,,,,,,,\n", {"Ann"}, {}, 1, 0, {2}, {}},
        // An empty line: the next name begins with a line feed and the
        // camper pass reads one all-empty record past the end.
        {"Ann,F,7,,,,,,,,\n\nBen,M,7,,,,,,,,\n", {"Ann", "\nBen", ""}, {}, 3, 0, {2, 3, 5}, {}},
        {"Ann,F,7,,,,,,,,\n\n\nBen,M,adult,,,,,,,,\n", {"Ann", "", ""}, {"\n\nBen"}, 3, 1,
         {2, 6, 6}, {3}},
        // A comma-only row is a participant with empty cells.
        {",,,,,,,,,,\nAnn,F,7,,,,,,,,\n", {"", "Ann"}, {}, 2, 0, {2, 3}, {}},
        // Cells past the tenth comma are ignored, even an adult marker.
        {"Ann,F,7,,,,,,,,adult,\n", {"Ann"}, {}, 1, 0, {2}, {}},
    };
    for (const auto& c : cases) {
        resetRunState();
        load(c.rows);
        EXPECT_EQ(tables.numberOfCampers, c.campersCounted) << c.rows;
        EXPECT_EQ(namesOf(tables.campers.get(), tables.numberOfCampers), c.campers) << c.rows;
        EXPECT_EQ(tables.numberOfAdults, c.adultsCounted) << c.rows;
        EXPECT_EQ(namesOf(tables.adults.get(), tables.numberOfAdults), c.adults) << c.rows;
        Lines camperLines, adultLines;
        for (int i = 1; i <= tables.numberOfCampers; ++i)
            camperLines.push_back(gridLineOf(tables.gridLines.campers, i));
        for (int i = 1; i <= tables.numberOfAdults; ++i)
            adultLines.push_back(gridLineOf(tables.gridLines.adults, i));
        EXPECT_EQ(camperLines, c.camperLines) << c.rows;
        EXPECT_EQ(adultLines, c.adultLines) << c.rows;
    }
}

TEST_F(ParticipantLoader, ShortRowRunsIntoTheNextAndTheAdultPassStopsAtTheEnd) {
    state.participantFile = fixturePath("input/fixtures/participants_short_row.csv");
    state.trackAfile = state.trackBfile = GridSource::fromBytes(kTrackHeader);
    ASSERT_EQ(census(state), 0);
    ASSERT_EQ(tables.numberOfCampers, 2);
    ASSERT_EQ(tables.numberOfAdults, 1);
    tables.createTables();
    loadCampers(readGrids(state).participants, tables, window);
    // Ann's row has nine commas: her Choice 5 runs into Ben's row, which is
    // then lost as a record, so no adult is found and none is kept.
    EXPECT_EQ(tables.campers[1].getC5(), "Music\nBen");
    EXPECT_EQ(tables.campers[2].name(), "Cal");
    EXPECT_EQ(tables.numberOfAdults, 0);
    EXPECT_EQ(takeReport(),
              "Loading participants ...\nCampers are loaded.\nAdults are loaded.\n");
}

TEST_F(ParticipantLoader, AdultsFoundBeforeTheEndAreKept) {
    // Both adult lines are counted, but the first hides inside a short row.
    load("Ann,F,adult,,,,,,,\nBen,M,na,,,,,,,,\nCal,M,7,,,,,,,,\n");
    ASSERT_EQ(tables.numberOfAdults, 1);
    EXPECT_EQ(tables.adults[1].name(), "Ann");
    EXPECT_EQ(tables.adults[1].getC5(), "\nBen");
}

TEST_F(ParticipantLoader, UnreadableGridGivesEmptyCampersAndNoAdults) {
    useGrids(state, kParticipantHeader + "Ann,F,7,,,,,,,,\nBen,M,adult,,,,,,,,\n", kTrackHeader,
             kTrackHeader);
    ASSERT_EQ(census(state), 0);
    tables.createTables();
    loadCampers(GridText(), tables, window);
    EXPECT_EQ(tables.numberOfCampers, 1);
    EXPECT_EQ(tables.campers[1].name(), "");
    EXPECT_EQ(tables.numberOfAdults, 0);
    EXPECT_EQ(takeReport(),
              "Loading participants ...\nCampers are loaded.\nAdults are loaded.\n");
}

TEST_F(ParticipantLoader, WindowsGridLoadsAsItsLineFeedTwin) {
    const std::string windows = readFile(fixturePath("input/fixtures/participants_windows.csv"));
    std::string lineFeedsOnly;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (!(windows[i] == '\r' && i + 1 < windows.size() && windows[i + 1] == '\n')) {
            lineFeedsOnly += windows[i];
        }
    }
    std::vector<std::vector<std::string>> loaded[2];
    int run = 0;
    const std::string grids[] = {windows, lineFeedsOnly};
    for (const std::string& grid : grids) {
        resetRunState();
        useGrids(state, grid, kTrackHeader, kTrackHeader);
        ASSERT_EQ(census(state), 0);
        tables.createTables();
        loadCampers(readGrids(state).participants, tables, window);
        for (int i = 1; i <= tables.numberOfCampers; ++i)
            loaded[run].push_back(fieldsOf(tables.campers[i]));
        for (int i = 1; i <= tables.numberOfAdults; ++i)
            loaded[run].push_back(fieldsOf(tables.adults[i]));
        ++run;
    }
    EXPECT_EQ(loaded[0], loaded[1]);
    ASSERT_EQ(loaded[0].size(), 3u);
    // Windows-1252 bytes are kept as they are; a lone CR stays in its cell.
    EXPECT_EQ(loaded[0][0][0], "Ren\xE9" "e");
    EXPECT_EQ(loaded[0][1][0], "Tom\rTim");
    EXPECT_EQ(loaded[0][2][2], "N/A");
    EXPECT_EQ(loaded[0][2][9], "blank");
}
