/*
 * Runs the data check from grids to verdict and compares its outcome, report text, flush modes,
 * bell count and the tables it leaves behind. A passing run keeps the cleaned tables and marks the
 * check successful; the failing runs here must release tables kept by an earlier pass, so several
 * tests pass once before they fail. The fixture sends flushes through flushReport, which means the
 * pane text in the shared state is under test along with the run. Some tests arm an allocation
 * trap around a run, to bound its memory use or to make it fail midway.
 */
#include "run/engine.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

#include "allocation_trap.h"
#include "input/zip_builder.h"
#include "model/report_drain.h"
#include "test_support.h"

namespace {

// Ends the report of a passing check. Its absence is also tested, so that a failing run cannot
// show both verdicts.
const char* kPassed =
    "\nNo *fatal* errors found! Feel free to move on to sorting if data above is accurate "
    "and acceptable.";

// The length is compared first because the sizes are unsigned: for a text shorter than the ending
// the subtraction would wrap to a huge offset and compare would throw.
bool endsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// Starts with three grids that pass; a test replaces just the source it is about before it calls
// run.
class CheckRun : public RunStateTest {
protected:
    void SetUp() override {
        RunStateTest::SetUp();
        useGrids("participants_pass.csv");
    }
    // The track grids stay the same whichever participant grid is named, so a different outcome
    // comes from the participants alone.
    void useGrids(const std::string& participants) {
        state.trackAfile = fixtureBytes("track_a.csv");
        state.trackBfile = fixtureBytes("track_b.csv");
        state.participantFile = fixtureBytes(participants);
    }
    // Runs the check as the window does, recording each flush's mode and text.
    CheckOutcome run() {
        // Flushes are cleared for a new run but bells are not. A test that runs twice sets bells
        // to 0 itself where an earlier run may have rung.
        flushes.clear();
        return checkRun(state, 
            [this](bool replace) { flushes.emplace_back(replace, flushReport(state, replace)); },
            [this] { ++bells; });
    }
    std::vector<bool> modes() const {
        std::vector<bool> result;
        for (const auto& f : flushes) result.push_back(f.first);
        return result;
    }
    static GridSource fixtureBytes(const std::string& name) {
        return GridSource::fromBytes(readFile(fixturePath("check/fixtures/" + name)));
    }
    // This and holdsNoTables are separate tests, not opposites: a run that released some tables
    // and kept others fails both.
    bool holdsAllTables() const {
        return tables.campers && tables.adults && tables.trackAs && tables.trackBs &&
               tables.canceledTrackAs && tables.canceledTrackBs;
    }
    bool holdsNoTables() const {
        return !tables.campers && !tables.adults && !tables.trackAs && !tables.trackBs &&
               !tables.canceledTrackAs && !tables.canceledTrackBs;
    }

    // The first member is the replace flag, the second the text of that flush.
    std::vector<std::pair<bool, std::string>> flushes;
    int bells = 0;
};

// A camp whose camper table needs some 7 MB, far more than anything else
// its check allocates, and whose check passes.
void useLargeCamp(RunState& state) {
    // The 60000 campers fit the maximum of 100000 in both tracks, so size is the one unusual thing
    // about this camp.
    std::string participants =
        "Name,Gender,Grade,Church,Bible Study,Choice 1,Choice 2,Choice 3,Choice 4,Choice 5,\n";
    for (int i = 1; i <= 60000; ++i) {
        participants += "C" + std::to_string(i) + ",F,7,Grace,Smith,Big,Wide,blank,blank,blank,\n";
    }
    const std::string tracks = "Track,Min,Max\nBig,0,100000\nWide,0,100000\n";
    state.participantFile = GridSource::fromBytes(participants);
    state.trackAfile = GridSource::fromBytes(tracks);
    state.trackBfile = GridSource::fromBytes(tracks);
}

// One flush empties the pane, one follows the census, one each stage up to
// the blank-line check, and one carries the verdict.
const std::vector<bool> kFullRunFlushes = {true, false, false, false, false, false, false, false};

TEST_F(CheckRun, PassingCheckHoldsTheCleanedTablesForTheSort) {
    // Leftover text shows that the first flush replaces the pane and does not append to it.
    state.terminalOutput = "the previous report";
    ASSERT_EQ(run(), CheckOutcome::Passed);
    EXPECT_TRUE(state.checkSuccess());
    EXPECT_TRUE(holdsAllTables());
    EXPECT_EQ(bells, 0);
    EXPECT_EQ(modes(), kFullRunFlushes);
    EXPECT_EQ(flushes.front().second, "");
    EXPECT_TRUE(endsWith(state.terminalOutput, kPassed)) << state.terminalOutput;
    EXPECT_EQ(state.terminalOutput.find("the previous report"), std::string::npos);
    // Only advice was found: a should-cancel track and a repeated choice.
    EXPECT_NE(state.terminalOutput.find("Cat has a duplicate track time selection."),
              std::string::npos);
    EXPECT_NE(state.terminalOutput.find("You probably should cancel the track A version of Drama."),
              std::string::npos);
    EXPECT_EQ(tables.numberOfCampers, 3);
    EXPECT_EQ(tables.numberOfAdults, 1);
    EXPECT_EQ(tables.canceledTrackAs[1].name(), "Pottery");
    EXPECT_EQ(tables.trackBs[2].currentCount(), 1);  // tallies of placed campers, not demand
}

TEST_F(CheckRun, FailingCheckAfterAPassingOneRingsAndReleasesTheTables) {
    struct Case {
        const char* participants;
        CheckOutcome outcome;
        std::string ending;
    } cases[] = {
        {"participants_blank_line.csv", CheckOutcome::BlankLines,
         "\xE2\x80\xA2 Please open the participant grid and delete the empty line.\n"
         "  (line 3)\n"
         "\nPlease fix the problems above, then try the data check again.\n"},
        {"participants_one_error.csv", CheckOutcome::DataErrors,
         "\nFound 1 errors. Please fix them, then try again.\n"},
    };
    for (const Case& c : cases) {
        // Passing first gives the failing run tables and a success mark to take back. Without it,
        // the release checks below would hold trivially.
        useGrids("participants_pass.csv");
        ASSERT_EQ(run(), CheckOutcome::Passed) << c.participants;
        // Drops the ring left by the case before, so the count of 1 belongs to this failure.
        bells = 0;
        useGrids(c.participants);
        EXPECT_EQ(run(), c.outcome) << c.participants;
        EXPECT_FALSE(state.checkSuccess()) << c.participants;
        EXPECT_TRUE(holdsNoTables()) << c.participants;
        EXPECT_EQ(bells, 1) << c.participants;
        // A blank line stops the run before the data check, yet the flushes match those of a full
        // run, since the verdict still takes the last one.
        EXPECT_EQ(modes(), kFullRunFlushes) << c.participants;
        EXPECT_TRUE(endsWith(state.terminalOutput, c.ending)) << state.terminalOutput;
        EXPECT_EQ(state.terminalOutput.find(kPassed), std::string::npos) << c.participants;
    }
}

TEST_F(CheckRun, BlankLineStopsTheRunBeforeTheDataCheck) {
    useGrids("participants_blank_line.csv");
    run();
    // This heading belongs to the data check, so its absence shows that the check did not start.
    EXPECT_EQ(state.terminalOutput.find("Reporting counts"), std::string::npos);
}

TEST_F(CheckRun, MissingGridEndsTheRunWithoutBellOrTables) {
    ASSERT_EQ(run(), CheckOutcome::Passed);
    // Assigning a path, not bytes, leaves the file to be opened by the run, which is where it
    // turns out to be missing.
    state.participantFile = fixturePath("check/fixtures/no_such_grid.csv");
    EXPECT_EQ(run(), CheckOutcome::CensusFailed);
    EXPECT_FALSE(state.checkSuccess());
    EXPECT_TRUE(holdsNoTables());
    // The bell stays silent for a grid that cannot be found, unlike the misread and data failures,
    // which ring once.
    EXPECT_EQ(bells, 0);
    EXPECT_EQ(modes(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(state.terminalOutput, "Oh snap! Couldn't find the campers file. Fail.\n\n");
}

TEST_F(CheckRun, MisreadGridEndsTheRunBeforeLoadingAndRings) {
    ASSERT_EQ(run(), CheckOutcome::Passed);
    bells = 0;
    useGrids("exports/quoted_name.csv");
    EXPECT_EQ(run(), CheckOutcome::MisreadGrids);
    EXPECT_FALSE(state.checkSuccess());
    EXPECT_TRUE(holdsNoTables());
    EXPECT_EQ(bells, 1);
    // The run stops after three flushes, as with a missing grid, but here the pane names the row
    // at fault.
    EXPECT_EQ(modes(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(state.terminalOutput,
              "\nChecking the grids' rows ...\n-----------------------\n"
              "\xE2\x80\xA2 Line 3 of the participant grid has a cell in double quotes, which "
              "this format cannot read. Remove the commas and quotes from that cell.\n"
              "\nPlease fix the problems above, then try the data check again.\n");
}

// Two things are wrong at once: the participant grid is missing and the track A grid would be
// misread. The census result wins, and the report says nothing of the misread rows.
TEST_F(CheckRun, MissingGridIsReportedBeforeAnyMisreadRow) {
    state.participantFile = fixturePath("check/fixtures/no_such_grid.csv");
    state.trackAfile = fixturePath("check/fixtures/exports/semicolons.csv");
    EXPECT_EQ(run(), CheckOutcome::CensusFailed);
    EXPECT_EQ(bells, 0);
    EXPECT_EQ(state.terminalOutput, "Oh snap! Couldn't find the campers file. Fail.\n\n");
}

// A picture picked as the participant grid is named once; the census
// counts it as an empty grid and says nothing of it.
TEST_F(CheckRun, AFileThatIsNoGridFailsBeforeLoadingAndCountsAsEmpty) {
    // The length is given because the bytes include zeros; built from the bare literal, the string
    // would end at the first of them.
    state.participantFile = GridSource::fromBytes(std::string("\x89PNG\r\n\x1A\n\0\0\0\r", 12));
    EXPECT_EQ(run(), CheckOutcome::MisreadGrids);
    EXPECT_EQ(bells, 1);
    EXPECT_EQ(state.terminalOutput,
              "\nChecking the grids' rows ...\n-----------------------\n"
              "\xE2\x80\xA2 The participant grid is not a spreadsheet or a text file. Pick the "
              "grid saved as CSV, .xlsx or .ods.\n"
              "\nPlease fix the problems above, then try the data check again.\n");
}

// A classic Mac save: CR line ends and not one LF.
TEST_F(CheckRun, CarriageReturnLineEndsReadAsTheSameCamp) {
    ASSERT_EQ(run(), CheckOutcome::Passed);
    const std::string withLineFeeds = state.terminalOutput;
    // Pointers to the sources in the state let the loop swap the grids in place, each keeping its
    // own content and changing just its line ends.
    const std::pair<const char*, GridSource*> grids[] = {
        {"participants_pass.csv", &state.participantFile},
        {"track_a.csv", &state.trackAfile},
        {"track_b.csv", &state.trackBfile}};
    for (const auto& [name, source] : grids) {
        std::string grid = readFile(fixturePath(std::string("check/fixtures/") + name));
        std::replace(grid.begin(), grid.end(), '\n', '\r');
        *source = GridSource::fromBytes(grid);
    }
    ASSERT_EQ(run(), CheckOutcome::Passed);
    // The whole report must match, so line numbers and counts have to come out the same for both
    // kinds of line end.
    EXPECT_EQ(state.terminalOutput, withLineFeeds);
}

TEST_F(CheckRun, SecondPassingCheckRebuildsTheTablesFromTheGrids) {
    ASSERT_EQ(run(), CheckOutcome::Passed);
    // A change made in the held table must be lost, as the second check reads the grid again and
    // gets Archery back.
    tables.campers[1].setTrack("C1", "Changed in memory");
    ASSERT_EQ(run(), CheckOutcome::Passed);
    EXPECT_EQ(tables.campers[1].getC1(), "Archery");
    EXPECT_TRUE(state.checkSuccess());
}

// Empty lines and comma-only rows at the end take no table entries: under a
// trap for anything near the size of a table of them, the check passes and
// reports exactly what it reports without them.
TEST_F(CheckRun, BlankEndsTakeNoTableEntriesAndChangeNoReportByte) {
    ASSERT_EQ(run(), CheckOutcome::Passed);
    const std::string report = state.terminalOutput;
    // The end mixes empty lines, comma-only rows of two widths and both LF and CRLF ends, so no
    // single form of blankness is relied on.
    const std::string blankEnd = std::string(200000, '\n') + ",,,,,,,,,,\r\n,,\n\r\n";
    state.participantFile = GridSource::fromBytes(
        readFile(fixturePath("check/fixtures/participants_pass.csv")) + blankEnd);
    state.trackAfile =
        GridSource::fromBytes(readFile(fixturePath("check/fixtures/track_a.csv")) + blankEnd);

    // Armed after the grids are built, so the test's own strings do not spring it. At 1 << 20, or
    // 1048576 bytes, even a table of six bytes for each of the 200000 empty lines would be too
    // large.
    AllocationTrap trap(1 << 20);
    EXPECT_EQ(run(), CheckOutcome::Passed);
    EXPECT_EQ(trap.sprung(), 0);
    EXPECT_EQ(state.terminalOutput, report);
}

// Empty rows between the header and a row are counted, as rows, but size
// no table: the text holds one record, and the blank-line check names the
// grid as it would for a single empty line.
TEST_F(CheckRun, EmptyRowsInsideAGridTakeNoTableEntries) {
    const std::string header =
        "Name,Gender,Grade,Church,Bible Study,Choice 1,Choice 2,Choice 3,Choice 4,Choice 5,\n";
    const std::string row = "Ann,F,7,Grace,Smith,Archery,Drama,Soccer,blank,blank,\n";
    state.participantFile = GridSource::fromBytes(header + "\n" + row);
    // The grid with a single empty line supplies the report that the two huge grids must reproduce
    // exactly.
    ASSERT_EQ(run(), CheckOutcome::BlankLines);
    const std::string report = state.terminalOutput;
    const auto cell = [](const char* reference, const char* text) {
        return std::string("<c r=\"") + reference + "\" t=\"inlineStr\"><is><t>" + text +
               "</t></is></c>";
    };
    // Row 1048576 is the last an .xlsx sheet can have, so two stored rows claim the greatest
    // possible height. Column K is the eleventh, matching the empty cell after the text header's
    // trailing comma.
    const std::string lastRow =
        xlsxWithSheet("<row r=\"1\">" + cell("A1", "Name") + cell("K1", "") + "</row>"
                      "<row r=\"1048576\">" + cell("A1048576", "Ann") + cell("K1048576", "x") +
                      "</row>");
    const std::string grids[] = {header + std::string(1000000, '\n') + row, lastRow};
    for (const std::string& participants : grids) {
        state.participantFile = GridSource::fromBytes(participants);
        // The text of about a million bytes fits under 4 << 20, or 4194304, while a table for a
        // million rows would pass it at five bytes a row. The trap is armed anew for each grid.
        AllocationTrap trap(4 << 20);
        EXPECT_EQ(run(), CheckOutcome::BlankLines);
        EXPECT_EQ(trap.sprung(), 0);
        EXPECT_EQ(state.terminalOutput, report);
    }
}

TEST_F(CheckRun, GridPastTheSizeLimitIsNamedWhereItsCensusWouldBe) {
    TempDir dir;
    std::string huge = dir.write("huge.csv", "");
    // Sparse: the size is known from the file system, and nothing is read.
    std::filesystem::resize_file(huge, kMostGridBytes + 1);
    state.participantFile = huge;
    state.trackBfile = dir.path() + "/missing.csv";

    EXPECT_EQ(run(), CheckOutcome::CensusFailed);
    EXPECT_EQ(state.terminalOutput,
              "Oh snap! The campers file is larger than 1 GB. Fail.\n"
              "Oh snap! Couldn't find the track B file. Fail.\n\n");
    EXPECT_EQ(bells, 0);
    EXPECT_TRUE(holdsNoTables());
    // Both grids fail the census, but the list holds just the missing one: the size refusal is
    // reported in the pane without an entry here.
    ASSERT_EQ(state.unreadGrids.size(), 1u);
    EXPECT_EQ(cannotReadSentence(state.unreadGrids[0]),
              "cannot read " + dir.path() + "/missing.csv: No such file or directory");
}

TEST_F(CheckRun, RunThatRunsOutOfMemoryOrFailsOtherwiseEndsWithASentence) {
    struct Case {
        const char* what;
        // What the trap does when it springs. Null leaves it to fail as an exhausted memory does;
        // a function that throws stands for any other failure.
        std::function<void()> raise;
        std::string ending;
    } cases[] = {
        {"memory", nullptr, "\nOh snap! There is not enough memory for these grids. Fail.\n"},
        {"anything else", [] { throw std::runtime_error("the table went missing"); },
         "\nOh snap! Something went wrong: the table went missing. Fail.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the case before left in the state, so both cases start alike.
        resetRunState();
        useGrids("participants_pass.csv");
        ASSERT_EQ(run(), CheckOutcome::Passed);
        bells = 0;
        useLargeCamp(state);
        {
            // The limit of 4 MB lies below the 7 MB camper table, so the run fails while loading.
            // The inner block disarms the trap before the state is examined and the check
            // repeated.
            AllocationTrap trap(4 << 20, c.raise);
            EXPECT_EQ(run(), CheckOutcome::Aborted);
            EXPECT_GE(trap.sprung(), 1);
        }
        EXPECT_TRUE(endsWith(state.terminalOutput, c.ending)) << state.terminalOutput;
        EXPECT_EQ(bells, 1);
        EXPECT_FALSE(state.checkSuccess());
        EXPECT_TRUE(holdsNoTables());
        // Nothing is held against the next check, which passes.
        EXPECT_EQ(run(), CheckOutcome::Passed);
    }
}

}  // namespace
