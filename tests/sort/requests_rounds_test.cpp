// The sort rounds with pins and rules: pinned campers stay put, nobody is
// moved into a track a rule bars, and the starts follow the rules.
#include <random>

#include "camp_tables.h"
#include "model/tallies.h"
#include "solve/best_assignment.h"
#include "solve/camp_generator.h"
#include "solve/request_judge.h"
#include "sort/request_starts.h"
#include "sort/sort_rounds.h"
#include "test_support.h"

namespace {

class RoundsWithRequests : public RunStateTest {
protected:
    // The rounds as the sort run makes them.
    void sortByRounds() {
        tracksUpdate(tables);
        startAtRequestedTracks(tables);
        tracksUpdate(tables);
        sortTrackA(tables);
        sortTrackB(tables);
        tracksUpdate(tables);
        sortTrackA(tables);
        sortTrackB(tables);
        tracksUpdate(tables);
    }

    void load(const RawRequests& requests) {
        ASSERT_EQ(loadRequests(tables, requests, window), 0) << takeReport();
        takeReport();
    }
};

TEST_F(RoundsWithRequests, KeepEveryPinAndRuleOnGeneratedCamps) {
    std::mt19937 random(20261223);
    int moved = 0, kept = 0;
    for (int campers : {30, 200}) {
        for (int slack : {0, 3}) {
            for (unsigned seed = 1; seed <= 4; ++seed) {
                for (bool best : {false, true}) {
                    SCOPED_TRACE(::testing::Message() << campers << " campers, slack " << slack
                                                      << ", seed " << seed << ", best " << best);
                    buildCamp(tables, generatedCamp({campers, 8, 2, slack, seed}));
                    for (int c = 1; c <= campers; ++c) {
                        setCamperCells(tables, c, c % 3 ? "F" : "M", std::to_string(6 + c % 7));
                    }
                    RawRequests requests = randomRequests(tables, random, 5, 4);
                    if (loadRequests(tables, requests, window) > 0) {
                        takeReport();
                        continue;
                    }
                    takeReport();
                    ++kept;
                    if (best) {
                        findBestAssignment(tables, SortMethod::BestTotal, window);
                    } else {
                        sortByRounds();
                    }
                    takeReport();
                    EXPECT_EQ(requestFaults(tables, requests), "");
                    for (int c = 1; c <= campers; ++c) {
                        moved += tables.campers[c].happyPoints() > 0;
                    }
                }
            }
        }
    }
    EXPECT_GT(kept, 20);
    EXPECT_GT(moved, 100);  // the rounds had work to do
}

TEST_F(RoundsWithRequests, StartOnThePinOrTheFirstChoiceTheRulesAllow) {
    Camp camp;
    camp.trackAs = {{"Art", 0, 9}, {"Bow", 0, 9}, {"Cook", 0, 9}};
    camp.trackBs = {{"Dance", 0, 9}, {"Bow", 0, 9}};
    camp.campers = {{"Ann", "Art", "Bow", "Dance", "Cook", "blank"},
                    {"Bob", "Art", "Dance", "Bow", "Cook", "blank"},
                    {"Cat", "Art", "Bow", "blank", "blank", "blank"},
                    {"Dan", "Art", "Cook", "blank", "blank", "blank"}};
    buildCamp(tables, camp);
    setCamperCells(tables, 2, "M", "7");
    setCamperCells(tables, 3, "M", "7");
    // Art and Bow in Track A are for girls; Dan is pinned to Bow in Track B,
    // a track he did not choose.
    load({{{4, false, "bow"}}, {{true, "Art", true, {"F"}}, {true, "Bow", true, {"F"}}}});

    startAtRequestedTracks(tables);

    // Ann may keep her first choice; Bob's next Track A track is Cook (his
    // Dance runs in Track B only); Cat may take none of hers.
    EXPECT_EQ(tables.campers[1].currentTrackA(), "Art");
    EXPECT_EQ(tables.campers[2].currentTrackA(), "Cook");
    EXPECT_EQ(tables.campers[2].trackAPoints(), 3);
    EXPECT_EQ(tables.campers[3].currentTrackA(), "blank");
    EXPECT_EQ(tables.campers[3].trackAPoints(), 0);
    EXPECT_EQ(tables.campers[4].currentTrackB(), "Bow");
    EXPECT_EQ(tables.campers[4].trackBPoints(), 4);
    // Where no rule bars the first choice, the start is as without requests.
    EXPECT_EQ(tables.campers[2].currentTrackB(), "Art");
}

TEST_F(RoundsWithRequests, NeverMoveAPinnedCamperNorIntoABarredTrack) {
    // Art is short of its minimum; Ben and Cy rank it second, but Ben is
    // pinned to Bow and the rule keeps Cy out: the fill pass moves nobody.
    // Dan holds "blank" first and walks past the barred Art to Cook.
    Camp camp;
    camp.trackAs = {{"Art", 2, 9}, {"Bow", 0, 9}, {"Cook", 0, 9}};
    camp.trackBs = {{"Zoo", 0, 9}};
    camp.campers = {{"Ann", "Art", "Zoo", "blank", "blank", "blank"},
                    {"Ben", "Bow", "Art", "Zoo", "blank", "blank"},
                    {"Cy", "Cook", "Art", "Zoo", "blank", "blank"},
                    {"Dan", "blank", "Art", "Cook", "Zoo", "blank"}};
    buildCamp(tables, camp);
    setCamperCells(tables, 3, "M", "7");
    setCamperCells(tables, 4, "M", "7");
    load({{{2, true, "Bow"}}, {{true, "Art", true, {"f"}}}});

    sortByRounds();

    EXPECT_EQ(tables.campers[2].currentTrackA(), "Bow");
    EXPECT_EQ(tables.campers[3].currentTrackA(), "Cook");
    EXPECT_EQ(tables.campers[4].currentTrackA(), "Cook");
    EXPECT_EQ(tables.trackAs[1].currentCount(), 1);
}

}  // namespace
