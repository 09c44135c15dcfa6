/*
 * Compares the whole report section and the error count that adviseCancellations() gives for
 * tables built in memory. A track's demand, set directly by build(), is weighed against its
 * minimum: below it the track must be cancelled, which counts as an error; equal to it the track
 * probably should be, which does not; above it nothing is written. Each advice line is followed by
 * a hint with its numbers, and the all-clear appears only when there is no advice.
 */
#include "check/data_check_sections.h"

#include "camp_tables.h"
#include "test_support.h"

namespace {

const std::string kHeader =
    "\nChecking for required or likely track time cancellations ...\n"
    "-----------------------\n";
const std::string kAllRun = "Looks like all track times will run! Good deal.\n";
const std::string kBullet = "\xE2\x80\xA2 ";

// The hint after each advice line: tables built in memory put entry N on
// line N + 1, as a grid of those rows would.
std::string hint(const char* grid, int line, int demand, int minimum) {
    return "  (line " + std::to_string(line) + " of the " + grid + " grid: " +
           std::to_string(demand) + " choices name it, and its minimum is " +
           std::to_string(minimum) + "; an * before its name cancels it)\n";
}

class CancellationAdvice : public RunStateTest {
protected:
    // Builds the tables and sets each open track's demand count.
    void build(std::vector<TrackRow> a, std::vector<int> demandA, std::vector<TrackRow> b,
               std::vector<int> demandB) {
        // Both slots also get a canceled Eco track. No expected report names it, so a check that
        // judged canceled tracks as well would fail these tests.
        Camp camp = tracksOnly(std::move(a), std::move(b));
        camp.canceledTrackAs = {{"Eco", 5, 9}};
        camp.canceledTrackBs = {{"Eco", 0, 9}};
        buildCamp(tables, camp);
        // Demand can be set only after buildCamp(), which creates the tables. Entries count from
        // 1, hence the shift.
        for (std::size_t i = 0; i < demandA.size(); ++i)
            tables.trackAs[i + 1].hasThisMany(demandA[i]);
        for (std::size_t i = 0; i < demandB.size(); ++i)
            tables.trackBs[i + 1].hasThisMany(demandB[i]);
    }
};

TEST_F(CancellationAdvice, DemandUnderTheMinimumMustCancelAndAtTheMinimumShould) {
    struct Case {
        int minimum, demand;
        std::string lines;
        int errors;
    } cases[] = {
        {3, 2, kBullet + "You must cancel the track A version of Archery.\n" +
                   hint("track A", 2, 2, 3), 1},
        {3, 3, kBullet + "You probably should cancel the track A version of Archery.\n" +
                   hint("track A", 2, 3, 3), 0},
        {3, 4, kAllRun, 0},
        {0, 0, kBullet + "You probably should cancel the track A version of Archery.\n" +
                   hint("track A", 2, 0, 0), 0},
        {1, 2, kAllRun, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh run state, so no table or report text carries over.
        resetRunState();
        build({{"Archery", c.minimum, 20}}, {c.demand}, {}, {});
        int errors = adviseCancellations(tables, window);
        EXPECT_EQ(takeReport(), kHeader + c.lines) << c.minimum << "/" << c.demand;
        EXPECT_EQ(errors, c.errors) << c.minimum << "/" << c.demand;
    }
}

// Track A: Archery has 3 against 4, the one error; Drama has 2 against 2, advice only; Music has 5
// against 1, silent. Track B: Soccer has 0 against 0, advice only, and its Archery has 3 against 2
// and stays silent although its namesake must go.
TEST_F(CancellationAdvice, JudgesEachTableEntryOnItsOwnMinimumTrackAFirst) {
    build({{"Archery", 4, 9}, {"Drama", 2, 9}, {"Music", 1, 9}}, {3, 2, 5},
          {{"Soccer", 0, 9}, {"Archery", 2, 9}}, {0, 3});
    EXPECT_EQ(adviseCancellations(tables, window), 1);
    EXPECT_EQ(takeReport(),
              kHeader + kBullet + "You must cancel the track A version of Archery.\n" +
                  hint("track A", 2, 3, 4) + kBullet +
                  "You probably should cancel the track A version of Drama.\n" +
                  hint("track A", 3, 2, 2) + kBullet +
                  "You probably should cancel the track B version of Soccer.\n" +
                  hint("track B", 2, 0, 0));
}

TEST_F(CancellationAdvice, WithoutOpenTracksOnlyTheAllClearIsWritten) {
    build({}, {}, {}, {});
    EXPECT_EQ(adviseCancellations(tables, window), 0);
    EXPECT_EQ(takeReport(), kHeader + kAllRun);
}

}  // namespace
