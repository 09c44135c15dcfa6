/*
 * Runs whole sorts through sortRun on a small camp and checks the text flushed, the moment of the
 * bell, the grid written and the state left behind. The fixture's flush and bell callbacks add to
 * one events list, which is how their relative order can be tested. A run uses up the passing
 * check and releases the tables whether or not the write succeeds, so a camp has to be built again
 * before another sort can run.
 */
#include <filesystem>
#include <iterator>

#include "camp_tables.h"
#include "engine.h"
#include "model/report_drain.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// The space after the first \x85 also ends the escape; a D right behind it would be read as one
// more hex digit.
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
        // Gives the grid its last row, the one named Adult.
        camp.adults = 1;
        buildCamp(tables, camp);
    }

    SortOutcome run() {
        FlushFn flush = [this](bool replace) {
            // A flush that asks to replace the pane's text is marked, so it cannot pass for one
            // that appends.
            events.push_back((replace ? "replace:" : "") + drainReport(window));
        };
        BellFn bell = [this] {
            events.push_back("bell");
            // Looks at the buffer without draining it, to show which text was already waiting when
            // the bell rang.
            bufferAtBell = window.str();
        };
        return sortRun(state, flush, bell);
    }

    void expectTablesReleased() {
        EXPECT_FALSE(state.checkSuccess());
        EXPECT_FALSE(tables.campers || tables.adults || tables.trackAs || tables.trackBs ||
                     tables.canceledTrackAs || tables.canceledTrackBs);
    }

    std::vector<std::string> events;
    std::string bufferAtBell;
    TempDir dir;
};

TEST_F(SortRun, FlushesEachStepInOrderAndWritesTheGrid) {
    buildCheckedCamp();
    state.outputFile = dir.path() + "/sorted.csv";

    EXPECT_EQ(run(), SortOutcome::Written);

    // Each of the four entries ends with one camper and bounds 0 to 5: 1 - 0 = 1 to lose, 5 - 1 =
    // 4 to take.
    std::string couldLose = " could lose 1 campers or take 4 campers (has 1).\n";
    // One string for each flush. The empty one at the end is a flush that finds nothing left in
    // the buffer.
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
            "\nNow writing to file ...",
        "\nDone writing.\n" + kClosing,
        "",
    };
    EXPECT_EQ(events, expected);
    // Both campers have happy number 1, hence the average of 1 reported above; the adult's 0 does
    // not pull it down.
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
    // With the first run's file gone, a file found later could only come from the second run.
    fs::remove(state.outputFile);
    // Must still be in the buffer afterwards, which proves that the refused run neither drained it
    // nor added to it.
    window << "earlier text";

    EXPECT_EQ(run(), SortOutcome::NotRun);

    EXPECT_TRUE(events.empty());
    EXPECT_EQ(window.str(), "earlier text");
    EXPECT_FALSE(fs::exists(state.outputFile));
}

TEST_F(SortRun, FailedWriteRingsTheBellAfterTheClosingLineAndStillReleases) {
    struct Case {
        const char* what;
        std::string destination;
    } cases[] = {
        {"folder that does not exist", dir.path() + "/missing/sorted.csv"},
        // Root may write into any folder, but never a file over a folder.
        {"destination is a folder", dir.path() + "/folder"},
    };
    fs::create_directory(dir.path() + "/folder");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetRunState();
        // The events belong to the fixture, not to the run state, so resetRunState leaves them
        // alone.
        events.clear();
        buildCheckedCamp();
        state.outputFile = c.destination;

        EXPECT_EQ(run(), SortOutcome::WriteFailed);

        // The seven flushes of a successful run plus the bell, which comes after the first five
        // and before the failure text is flushed.
        ASSERT_EQ(events.size(), 8u);
        EXPECT_EQ(events[5], "bell");
        EXPECT_EQ(bufferAtBell,
                  "\nOh snap! Couldn't write the output grid file. Fail.\n" + kClosing);
        EXPECT_EQ(events[6], bufferAtBell);
        EXPECT_EQ(events[7], "");
        EXPECT_TRUE(fs::is_directory(dir.path() + "/folder"));
        // The one entry is the folder made above.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()),
                  1);  // no temporary file left beside it
        expectTablesReleased();
    }
}

}  // namespace
