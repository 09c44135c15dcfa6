/*
 * Runs the sort by rounds on tables built in memory and checks the flushes, the bell, the output
 * grid and the release of the tables. The fixture puts flushes and bells into one event list, so
 * their relative order can be compared. A sort consumes the check it starts from, which is why the
 * camp is built again before a further run. The failure tests cover destinations that cannot be
 * written, destinations that are input grids, and runs that fail midway; in these the existing
 * files must stay as they were.
 */
#include <climits>
#include <filesystem>
#include <functional>
#include <iterator>
#include <stdexcept>

#include <unistd.h>

#include "allocation_trap.h"
#include "camp_tables.h"
#include "model/report_drain.h"
#include "output/workbook_reader.h"
#include "run/engine.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Follows the result of the writing step, whether the grid was written or the destination refused.
// An aborted run ends without it.
const std::string kClosing =
    "\n\xE2\x98\x85 DONE - PLEASE READ THE SUMMARY ABOVE AND CHECK FOR PROBLEMS \xE2\x98\x85\n";

// What the pane receives, flush by flush, and when the bell rings.
class SortRun : public RunStateTest {
protected:
    // Ann and Ben swap tracks between the slots in the first Track A round.
    void buildCheckedCamp() {
        Camp camp;
        camp.trackAs = {{"X", 0, 5}, {"Y", 0, 5}};
        camp.trackBs = {{"X", 0, 5}, {"Y", 0, 5}};
        camp.campers = {{"Ann", "X", "Y", "P", "Q", "R"}, {"Ben", "Y", "X", "P", "Q", "R"}};
        camp.adults = 1;
        buildCamp(tables, camp);
    }

    SortOutcome run() {
        // A replacing flush would show up as a prefix in the events. The expected lists contain
        // none, so the sort has to append to the check's report.
        FlushFn flush = [this](bool replace) {
            events.push_back((replace ? "replace:" : "") + drainReport(window));
        };
        BellFn bell = [this] {
            // The buffer is copied without draining it. That shows which text was already waiting
            // when the bell rang, and the next flush must deliver the same text.
            events.push_back("bell");
            bufferAtBell = window.str();
        };
        return sortRun(state, flush, bell);
    }

    void expectTablesReleased() {
        EXPECT_FALSE(state.checkSuccess());
        // The pointers are joined with or, so a single table left behind fails the check.
        EXPECT_FALSE(tables.campers || tables.adults || tables.trackAs || tables.trackBs ||
                     tables.canceledTrackAs || tables.canceledTrackBs);
    }

    // Flush texts and bells in the order they happened.
    std::vector<std::string> events;
    std::string bufferAtBell;
    TempDir dir;
};

TEST_F(SortRun, FlushesEachStepInOrderAndWritesTheGrid) {
    buildCheckedCamp();
    state.outputFile = dir.path() + "/sorted.csv";

    EXPECT_EQ(run(), SortOutcome::Written);

    // With one camper in a track of minimum 0 and maximum 5, 1 - 0 = 1 can leave and 5 - 1 = 4 can
    // join.
    std::string couldLose = " could lose 1 campers or take 4 campers (has 1).\n";
    std::vector<std::string> expected = {
        "\n\nLet the sorting begin! ...\n-----------------------\nSorting Track A - Round 1 ...\n",
        "Sorting Track B - Round 1 ...\n",
        "Sorting Track A - Round 2 ...\n",
        "Sorting Track B - Round 2 ...\nDone sorting.\n\n",
        "Reporting final counts!\n-----------------------\n"
        "\xE2\x80\xA2 X - A" + couldLose + "\xE2\x80\xA2 Y - A" + couldLose +
            "\xE2\x80\xA2 X - B" + couldLose + "\xE2\x80\xA2 Y - B" + couldLose +
            "\nReporting any final problems with sort ...\n-----------------------\n"
            "\xE2\x80\xA2 0 final errors found. This number includes errors regarding "
            "overfilled/underfilled tracks (see above) or campers with unacceptable "
            "assignments.\n"
            "\xE2\x80\xA2 Average Happy Number: 1\n-----------------------\n"
            "\nNow writing to file ...\n  (" + state.outputFile + ")",
        "\nDone writing.\n" + kClosing,
        "",
    };
    // Equality of the whole list also proves that a successful run rings no bell.
    EXPECT_EQ(events, expected);
    // The rows begin with their line break, so the file ends without one. Both campers score 1,
    // which averages to 1; the adult's 0 is in the grid but not in the average.
    EXPECT_EQ(readFile(state.outputFile),
              "Name,Gender,Grade,Church,Bible Study,Choice 1,Choice 2,Choice 3,Choice 4,"
              "Choice 5,Track A,Track B,Happy Number"
              "\nAnn,F,7,Grace,Smith,X,Y,P,Q,R,Y,X,1"
              "\nBen,F,7,Grace,Smith,Y,X,P,Q,R,X,Y,1"
              "\nAdult,M,adult,,,blank,blank,blank,blank,blank,blank,blank,0");
    expectTablesReleased();
}

TEST_F(SortRun, DoesNothingWithoutAPassingCheck) {
    // A click that arrives after the sort it would start has used up the check.
    buildCheckedCamp();
    state.outputFile = dir.path() + "/sorted.csv";
    ASSERT_EQ(run(), SortOutcome::Written);
    events.clear();
    // With the first result deleted, a file found after the second call could come from that call
    // alone.
    fs::remove(state.outputFile);
    window << "earlier text";

    EXPECT_EQ(run(), SortOutcome::NotRun);

    EXPECT_TRUE(events.empty());
    // The waiting text must stay in the buffer, as a sort that does not run may not flush what
    // others wrote.
    EXPECT_EQ(window.str(), "earlier text");
    EXPECT_FALSE(fs::exists(state.outputFile));
}

TEST_F(SortRun, FailedWriteRingsTheBellAfterTheClosingLineAndStillReleases) {
    struct Case {
        const char* what;
        std::string destination;
        std::string reason;
    } cases[] = {
        {"folder that does not exist", dir.path() + "/missing/sorted.csv",
         "No such file or directory"},
        // Root may write into any folder, but never a file over a folder.
        {"destination is a folder", dir.path() + "/folder", "Is a directory"},
        {"workbook in a folder that does not exist", dir.path() + "/missing/sorted.xlsx",
         "No such file or directory"},
    };
    // Serves as the destination of the second case, and is the single entry the folder count below
    // allows.
    fs::create_directory(dir.path() + "/folder");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetRunState();
        events.clear();
        buildCheckedCamp();
        state.outputFile = c.destination;

        EXPECT_EQ(run(), SortOutcome::WriteFailed);
        ASSERT_TRUE(state.unwrittenOutput);
        EXPECT_EQ(cannotWriteSentence(*state.unwrittenOutput),
                  "cannot write " + c.destination + ": " + c.reason);

        // Five flushes come first, up to the name of the file. The bell is then event 5, the
        // failure text event 6 and an empty last flush event 7.
        ASSERT_EQ(events.size(), 8u);
        EXPECT_EQ(events[5], "bell");
        EXPECT_EQ(bufferAtBell,
                  "\nOh snap! Couldn't write the output grid file. Fail.\n" + kClosing);
        EXPECT_EQ(events[6], bufferAtBell);
        EXPECT_EQ(events[7], "");
        // The failed write must not have replaced the folder by a file.
        EXPECT_TRUE(fs::is_directory(dir.path() + "/folder"));
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()),
                  1);  // no temporary file left beside it
        expectTablesReleased();
    }
}

// The rounds compare and subtract bounds at the ends of the 32-bit range;
// the sanitizer build checks that no step of the run is undefined, and the
// figures are those the wrapped arithmetic always printed.
TEST_F(SortRun, BoundsAtThe32BitLimitsSortWithoutFault) {
    Camp camp;
    // Low admits no count at all, since its maximum is below zero, and Top demands more campers
    // than there are. These are the 2 final errors.
    camp.trackAs = {{"Wide", INT_MIN, INT_MAX}, {"Low", INT_MIN, INT_MIN}};
    camp.trackBs = {{"Wide", INT_MIN, INT_MAX}, {"Top", INT_MAX, INT_MAX}};
    camp.campers = {{"Ann", "Low", "Wide", "Top", "P", "Q"},
                    {"Ben", "Wide", "Top", "Low", "P", "Q"}};
    buildCamp(tables, camp);
    state.outputFile = dir.path() + "/sorted.csv";

    EXPECT_EQ(run(), SortOutcome::Written);
    ASSERT_EQ(events.size(), 7u);
    // Wide holds 1 camper: 1 - (-2147483648) is 2147483649, which wraps to -2147483647, while
    // 2147483647 - 1 gives 2147483646. For Low, -2147483648 - 1 wraps to 2147483647 too few.
    EXPECT_EQ(events[4],
              "Reporting final counts!\n-----------------------\n"
              "\xE2\x80\xA2 Wide - A could lose -2147483647 campers or take 2147483646 campers "
              "(has 1).\n"
              "\xE2\x80\xA2 Low - A still has 2147483647 too few campers.\n"
              "\xE2\x80\xA2 Wide - B could lose -2147483647 campers or take 2147483646 campers "
              "(has 1).\n"
              "\xE2\x80\xA2 Top - B still has 2147483646 too few campers.\n"
              "\nReporting any final problems with sort ...\n-----------------------\n"
              "\xE2\x80\xA2 2 final errors found. This number includes errors regarding "
              "overfilled/underfilled tracks (see above) or campers with unacceptable "
              "assignments.\n"
              "\xE2\x80\xA2 The best assignment may leave fewer problems: tick \"Find the "
              "best assignment\" (mulvo-sort --best) and sort again.\n"
              "\xE2\x80\xA2 Average Happy Number: 2.5\n-----------------------\n"
              "\nNow writing to file ...\n  (" +
                  state.outputFile + ")");
    expectTablesReleased();
}

// The grids on disk, as the pickers give them; the tables stand for a
// passing check of them.
class SortRunOverGrids : public SortRun {
protected:
    void SetUp() override {
        SortRun::SetUp();
        // The sort does not read the rows of this file, as the tables are built in memory. The
        // text is there to show whether the file was touched.
        participants = dir.write("participants.csv", "Name,...,Notes\nAnn,...,allergic to bees\n");
        state.participantFile = participants;
        state.trackAfile = dir.write("track_a.csv", "Track,Min,Max\nX,0,5\n");
        state.trackBfile = dir.write("track_b.csv", "Track,Min,Max\nY,0,5\n");
    }
    std::string participants;
};

TEST_F(SortRunOverGrids, DestinationThatIsAnInputGridGetsNothing) {
    // The relative target resolves from the link's own folder, so the link leads to the
    // participant grid beside it.
    fs::create_symlink("participants.csv", dir.path() + "/link.csv");
    // A hard link is a second name for the same file. Comparing paths, even resolved ones, would
    // not reveal it.
    ASSERT_EQ(::link(participants.c_str(), (dir.path() + "/hard.csv").c_str()), 0);
    const std::string sentence =
        "\nOh snap! The output grid destination is one of the input grids. Nothing was "
        "written.\n";
    // The participant grid by its own path, by another spelling, by hard link and by symbolic
    // link, then a track grid, since the rule covers more than the participants.
    const std::string cases[] = {participants, dir.path() + "/./participants.csv",
                                 dir.path() + "/hard.csv", dir.path() + "/link.csv",
                                 dir.path() + "/track_b.csv"};
    for (const std::string& destination : cases) {
        SCOPED_TRACE(destination);
        events.clear();
        buildCheckedCamp();
        const std::string before = readFile(destination);
        state.outputFile = destination;

        EXPECT_EQ(run(), SortOutcome::DestinationIsInput);
        // The content must survive, which rules out opening the destination for writing before the
        // comparison is made.
        EXPECT_EQ(readFile(destination), before);
        ASSERT_EQ(events.size(), 8u);
        EXPECT_EQ(events[5], "bell");
        EXPECT_EQ(bufferAtBell, sentence + kClosing);
        EXPECT_EQ(cannotWriteSentence(*state.unwrittenOutput),
                  "cannot write " + destination + ": it is one of the input grids");
        expectTablesReleased();
    }
    // A grid of its own beside them is written as ever.
    buildCheckedCamp();
    state.outputFile = dir.path() + "/sorted.csv";
    EXPECT_EQ(run(), SortOutcome::Written);
    // The last refusal is still recorded when this run starts, because the state is not reset
    // between the runs. A successful run has to clear it.
    EXPECT_FALSE(state.unwrittenOutput);
}

TEST_F(SortRun, RunThatRunsOutOfMemoryOrFailsOtherwiseWritesNothing) {
    struct Case {
        const char* what;
        std::function<void()> raise;
        std::string sentence, reason;
    } cases[] = {
        {"memory", nullptr, "\nOh snap! There is not enough memory for these grids. Fail.\n",
         "Cannot allocate memory"},
        {"anything else", [] { throw std::runtime_error("the solver gave up"); },
         "\nOh snap! Something went wrong: the solver gave up. Fail.\n", "the solver gave up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetRunState();
        events.clear();
        Camp camp;
        // Both maximums exceed the 20000 campers, so capacity causes no trouble and the failure
        // comes from the trap.
        camp.trackAs = camp.trackBs = {{"X", 0, 100000}, {"Y", 0, 100000}};
        camp.campers.assign(20000, CamperRow{"Ann", "X", "Y", "P", "Q", "R"});
        buildCamp(tables, camp);
        // A grid from an earlier sort already stands at the destination, and an aborted run must
        // leave it whole.
        state.outputFile = dir.write("sorted.csv", "last year's grid");
        {
            // Far below what the output grid of 20000 campers takes.
            AllocationTrap trap(256 << 10, c.raise);
            EXPECT_EQ(run(), SortOutcome::Aborted);
            EXPECT_GE(trap.sprung(), 1);
        }
        EXPECT_EQ(readFile(state.outputFile), "last year's grid");
        // The kept grid is the one entry, so no half-written temporary file remains.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
        ASSERT_GE(events.size(), 3u);
        // Counted from the end, because the number of flushes before the failure depends on where
        // the trap springs. After the bell come the failure text and an empty flush.
        EXPECT_EQ(events[events.size() - 3], "bell");
        // Compares the end of the buffer, as text from the interrupted step may precede the
        // sentence. A buffer shorter than the sentence would make substr throw.
        EXPECT_EQ(bufferAtBell.substr(bufferAtBell.size() - c.sentence.size()), c.sentence);
        EXPECT_EQ(cannotWriteSentence(*state.unwrittenOutput),
                  "cannot write " + state.outputFile + ": " + c.reason);
        expectTablesReleased();
    }
}

TEST_F(SortRun, WorkbookDestinationGetsTheSameReportAndTheGridsRows) {
    buildCheckedCamp();
    state.outputFile = dir.path() + "/sorted.csv";
    ASSERT_EQ(run(), SortOutcome::Written);
    // Copied before the workbook run, which clears the events and uses the same fixture.
    std::vector<std::string> csvEvents = events;
    const std::string grid = readFile(state.outputFile);

    resetRunState();
    events.clear();
    buildCheckedCamp();
    // Capitals in the extension must still select the workbook format.
    state.outputFile = dir.path() + "/Sorted.XLSX";
    EXPECT_EQ(run(), SortOutcome::Written);

    // The same report, but for the file it names.
    std::string& named = csvEvents.at(4);
    // The name is the last thing in that flush but for a bracket, so the search runs from the end.
    // The 10 is the length of sorted.csv.
    named.replace(named.rfind("sorted.csv"), 10, "Sorted.XLSX");
    EXPECT_EQ(events, csvEvents);
    Workbook book = readWorkbook(state.outputFile);
    ASSERT_TRUE(book.read);
    // Joining the sheet's 13 columns, Name to Happy Number, must reproduce the CSV file byte for
    // byte.
    EXPECT_EQ(book.sheet("Output grid")->joinedRows(13), grid);
    const WorkbookSheet& summary = *book.sheet("Summary");
    EXPECT_EQ(summary.at(0, 1), "0");  // the final error count
    EXPECT_EQ(summary.at(1, 1), "1");  // the average Happy Number
    expectTablesReleased();
}

}  // namespace
