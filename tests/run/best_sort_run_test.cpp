// The sort run with the best-assignment method chosen, as the window and
// mulvo-sort run it.
#include "camp_tables.h"
#include "model/report_drain.h"
#include "run/engine.h"
#include "test_support.h"

namespace {

// Records what the pane would receive, one string per flush, so the tests can tell what was
// reported at which step.
class BestSortRun : public RunStateTest {
protected:
    SortOutcome run() {
        // Draining empties the window buffer, so an entry holds just the text written since the
        // flush before it. The replace flag and the bell are ignored here.
        return sortRun(state, [this](bool) { flushes.push_back(drainReport(window)); }, [] {});
    }
    std::vector<std::string> flushes;
    TempDir dir;
};

TEST_F(BestSortRun, ReplacesTheRoundsByTheSolveAndItsSummaryLine) {
    Camp camp;
    // With minimum and maximum both 1, a track must end with exactly one camper, so the two
    // campers have to split Art between the slots.
    camp.trackAs = {{"Art", 1, 1}, {"Bow", 1, 1}};
    camp.trackBs = {{"Art", 1, 1}, {"Bow", 1, 1}};
    camp.campers = {{"Ann", "Art", "Bow", "blank", "blank", "blank"},
                    {"Ben", "Art", "Bow", "blank", "blank", "blank"}};
    camp.adults = 1;
    buildCamp(tables, camp);
    state.method = SortMethod::BestTotal;
    state.outputFile = dir.path() + "/sorted.csv";

    EXPECT_EQ(run(), SortOutcome::Written);

    ASSERT_GE(flushes.size(), 3u);
    EXPECT_EQ(flushes[0],
              "\n\nLet the sorting begin! ...\n-----------------------\n"
              "Finding the best assignment ...\n");
    // Either split gives both campers a Happy Number of 1, hence the total of 1 + 1 = 2.
    EXPECT_EQ(flushes[1],
              "\xE2\x80\xA2 Best total Happy Number: 2, proven optimal.\nDone sorting.\n\n");
    EXPECT_NE(flushes[2].find("\xE2\x80\xA2 0 final errors found."), std::string::npos);
    // Both campers want Art first: one holds it in each slot (which one is a tie).
    std::string grid = readFile(state.outputFile);
    std::string choices = ",F,7,Grace,Smith,Art,Bow,blank,blank,blank,";
    std::string annFirst = "\nAnn" + choices + "Art,Bow,1\nBen" + choices + "Bow,Art,1\n";
    std::string benFirst = "\nAnn" + choices + "Bow,Art,1\nBen" + choices + "Art,Bow,1\n";
    EXPECT_TRUE(grid.find(annFirst) != std::string::npos ||
                grid.find(benFirst) != std::string::npos)
        << grid;
    // A finished sort uses up the check, so a second sort needs a new one.
    EXPECT_FALSE(state.checkSuccess());
}

TEST_F(BestSortRun, SettlementReportsTheCamperLeftWithoutATrack) {
    Camp camp;
    // Ann chose nothing but Bow, and Bow runs in slot B alone. Slot A can offer her no acceptable
    // track, which is the 1 unmet the solve reports.
    camp.trackAs = {{"Art", 0, 9}};
    camp.trackBs = {{"Bow", 0, 9}};
    camp.campers = {{"Ann", "Bow", "blank", "blank", "blank", "blank"}};
    buildCamp(tables, camp);
    state.method = SortMethod::BestTotal;
    state.outputFile = dir.path() + "/sorted.csv";

    run();

    ASSERT_GE(flushes.size(), 3u);
    EXPECT_EQ(flushes[1],
              "\xE2\x80\xA2 No assignment meets every minimum, maximum and choice; this one "
              "leaves 1 unmet, the fewest possible.\nDone sorting.\n\n");
    EXPECT_NE(flushes[2].find("\xE2\x80\xA2 Ann still has no track A. (blank)\n"),
              std::string::npos)
        << flushes[2];
    // Fewer problems than these there cannot be: nothing else to try.
    EXPECT_NE(flushes[2].find("campers with unacceptable assignments.\n"
                              "\xE2\x80\xA2 Average Happy Number: 0\n"),
              std::string::npos)
        << flushes[2];
}

}  // namespace
