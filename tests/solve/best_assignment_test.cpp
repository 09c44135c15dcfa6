/*
 * Runs findBestAssignment on hand-made, sample and generated camps and checks the placement it
 * leaves in the tables together with the one line it reports. Each test fills the fixture's
 * tables, by buildCamp or by checkRun on the sample files, then solves, then reads the result back
 * from those same tables. The judging helpers work from the tables rather than from the solver's
 * return value, so a wrong placement and a wrong report line show up separately. Tests that try
 * several camps rebuild the tables each time, since a solve overwrites what the campers hold.
 */
#include "solve/best_assignment.h"

#include <memory>
#include <utility>

#include "camp_generator.h"
#include "camp_tables.h"
#include "model/camp_keys.h"
#include "model/report_drain.h"
#include "raw_judge.h"
#include "run/engine.h"
#include "summary_lines.h"
#include "test_support.h"

namespace {

// Takes the rows by value and moves them on, so callers can pass braced lists. The campers replace
// whatever tracksOnly left in that field.
Camp campOf(std::vector<CamperRow> campers, std::vector<TrackRow> trackAs,
            std::vector<TrackRow> trackBs) {
    Camp camp = tracksOnly(std::move(trackAs), std::move(trackBs));
    camp.campers = std::move(campers);
    return camp;
}

// The fourth and fifth choices are fixed to blank; a camper who needs them has to be written as a
// full row, as the fairest tests do.
CamperRow wanting(const char* name, const char* c1, const char* c2, const char* c3 = "blank") {
    return {name, c1, c2, c3, "blank", "blank"};
}

class BestAssignment : public RunStateTest {
protected:
    // Fixed to the best total. The tests of the fairest call findBestAssignment themselves with
    // their own method.
    void solve() { findBestAssignment(tables, SortMethod::BestTotal, window); }
    RawScore score() { return rawScore(tables); }
    std::string faults() { return assignmentFaults(tables); }

    // Every camper on a real track of each slot, every bound met.
    void expectEveryCamperPlaced() {
        EXPECT_EQ(faults(), "");
        // Campers are numbered from 1, so the loop starts there and includes numberOfCampers.
        for (int i = 1; i <= tables.numberOfCampers; ++i) {
            EXPECT_NE(tables.campers[i].currentTrackA(), "blank") << tables.campers[i].name();
            EXPECT_NE(tables.campers[i].currentTrackB(), "blank") << tables.campers[i].name();
        }
        EXPECT_EQ(score().unmet, 0);
    }
};

TEST_F(BestAssignment, SampleCampPutsEveryCamperOnARealTrackInBothSlots) {
    state.trackAfile = std::string(MULVO_EXAMPLES_DIR) + "/track_a.csv";
    state.trackBfile = std::string(MULVO_EXAMPLES_DIR) + "/track_b.csv";
    state.participantFile = std::string(MULVO_EXAMPLES_DIR) + "/participants.csv";
    // The check also loads the three files into the tables, as no buildCamp call does it here.
    // ASSERT ends the test if the files do not pass, before anything is solved.
    ASSERT_EQ(checkRun(state, paneFlush(), [] {}), CheckOutcome::Passed);

    solve();

    expectEveryCamperPlaced();
    // The expected line is made from the score recounted from the tables, so the reported total
    // has to agree with the placement itself.
    EXPECT_EQ(takeReport(), provenLine(score().happy));
}

// With 9 tracks per slot and 3 of them slot-only, Track A offers names 0 to 8 and Track B names 3
// to 11, six of them shared. The bounds lie within one of a planted assignment's head counts, so
// zero unmet can be reached for each seed.
TEST_F(BestAssignment, CampsWithSlotOnlyTracksPutEveryCamperOnARealTrackInBothSlots) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GeneratedCampShape shape;
        shape.campers = 150;
        shape.tracksPerSlot = 9;
        shape.slotOnlyTracks = 3;
        shape.slack = 1;
        shape.seed = seed;
        buildCamp(tables, generatedCamp(shape));

        solve();

        expectEveryCamperPlaced();
        EXPECT_EQ(takeReport(), provenLine(score().happy));
    }
}

TEST_F(BestAssignment, TrackListedTwiceCountsEveryCamperOnTheNameInEachEntry) {
    // The recount puts each Art camper in both entries: exactly 2 fit both.
    buildCamp(
        tables,
        campOf({wanting("Ann", "art", "Bow", "Cook"), wanting("Ben", "art", "Bow", "Cook"),
                wanting("Cat", "art", "Bow", "Cook")},
               {{"Art", 2, 5}, {"ART", 0, 2}, {"Cook", 0, 9}}, {{"Bow", 0, 9}, {"Cook", 0, 9}}));

    solve();

    EXPECT_EQ(faults(), "");
    // The first entry needs at least 2 and the second takes at most 2, so one of the three must
    // leave Art. Two campers score 0 for Art and 1 for Bow; the third scores 2 for Cook and 1 for
    // Bow, 5 in all.
    EXPECT_EQ(score(), (RawScore{0, 0 + 1 + 0 + 1 + 2 + 1}));
    EXPECT_EQ(tables.campers[1].currentTrackA(), "art");  // spelled as the camper chose it
    EXPECT_EQ(takeReport(), provenLine(5));
}

TEST_F(BestAssignment, ReportsTheFewestUnmetWhenNoAssignmentMeetsEverything) {
    // The counts are worked out by hand. Ann alone leaves a minimum of 3 two short; a single name,
    // however spelled, fills just one of her slots; and choices that name no offered track leave
    // both slots empty.
    struct Case {
        const char* what;
        Camp camp;
        long long unmet;
    } cases[] = {
        {"minimum above the campers there are",
         campOf({wanting("Ann", "Art", "Bow")}, {{"Art", 3, 9}}, {{"Bow", 0, 9}}), 2},
        {"minimum above maximum",
         campOf({wanting("Ann", "Art", "Bow"), wanting("Ben", "Art", "Bow")}, {{"Art", 3, 1}},
                {{"Bow", 0, 9}}),
         2},
        {"only one name for both slots",
         campOf({wanting("Ann", "Art", "ART")}, {{"Art", 0, 9}}, {{"Art", 0, 9}}), 1},
        {"nothing but blank and unknown choices",
         campOf({wanting("Ann", "blank", "BLANK", "Zoo")}, {{"Art", 0, 9}}, {{"Bow", 0, 9}}), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        buildCamp(tables, c.camp);
        RawScore best = exhaustiveBest(tables);
        // Checks the hand count against exhaustive search first, so a mistake in the table is not
        // taken for one in the solver.
        ASSERT_EQ(best.unmet, c.unmet);

        solve();

        EXPECT_EQ(faults(), "");
        EXPECT_EQ(score(), best);
        EXPECT_EQ(takeReport(), fewestUnmetLine(c.unmet));
    }
}

TEST_F(BestAssignment, CamperWithoutATrackGetsBlankWithNoPoints) {
    buildCamp(tables, campOf({wanting("Ann", "Art", "Bow"), wanting("Ben", "Bow", "Art")},
                             {{"Art", 0, 1}}, {{"Bow", 0, 9}}));
    tables.campers[2].bumpTrackA(3);  // points left from anything earlier are replaced

    solve();

    // Art takes one camper; Ann wants it first.
    EXPECT_EQ(tables.campers[1].currentTrackA(), "Art");
    EXPECT_EQ(tables.campers[2].currentTrackA(), "blank");
    EXPECT_EQ(tables.campers[2].trackAPoints(), 0);
    EXPECT_EQ(tables.campers[2].currentTrackB(), "Bow");
    // Bow is Ben's first choice, worth 0, and the blank slot adds nothing. Giving him Art instead
    // would also leave one unmet but cost 2 points in total rather than 1.
    EXPECT_EQ(tables.campers[2].happyPoints(), 0);
    EXPECT_EQ(takeReport(), fewestUnmetLine(1));
}

// A sort run recounts and settles from the keys kept with the tables, so
// the placement must leave them as keys made afresh from the names would.
TEST_F(BestAssignment, PlacementKeepsTheCampsKeysInStep) {
    GeneratedCampShape shape;
    shape.campers = 150;
    shape.tracksPerSlot = 9;
    shape.slotOnlyTracks = 3;
    const Camp camps[] = {
        // Ben and Cat find no room on Art; Cat spells both names her own way.
        campOf({wanting("Ann", "Art", "Bow"), wanting("Ben", "Bow", "Art"),
                wanting("Cat", "bow", "ART")},
               {{"Art", 0, 1}}, {{"Bow", 0, 9}}),
        generatedCamp(shape),
    };
    for (const Camp& camp : camps) {
        resetRunState();
        buildCamp(tables, camp);
        // Made before the solve, while the campers do not yet hold their new tracks, so the keys
        // match the fresh ones below only if the placement updates them too.
        tables.keys = std::make_unique<CampKeys>(tables);

        solve();

        const CampKeys fresh(tables);
        for (int c = 1; c <= tables.numberOfCampers; ++c) {
            EXPECT_EQ(tables.keys->camperAt(c).held, fresh.camperAt(c).held) << c;
            EXPECT_EQ(tables.keys->camperAt(c).heldIsBlank, fresh.camperAt(c).heldIsBlank) << c;
        }
        // Makes sure the first camp really leaves a slot blank; without that, the heldIsBlank
        // comparison might never meet a camper who lost a track.
        if (&camp == &camps[0]) {
            EXPECT_EQ(tables.campers[3].currentTrackA(), "blank");
        }
    }
}

// Ann's fifth choice buys Ben a second one: one point less in total, but
// a camper sent to the end of her list. The fairest sends both to their
// fourth choices instead.
TEST_F(BestAssignment, FairestAvoidsTheFifthChoiceTheBestTotalGives) {
    // Track A's minimums need one camper on Swim and one on Dance, and Track B needs exactly one
    // on Bow. That leaves mainly the question of who takes Swim, which is Ann's fifth choice and
    // Ben's fourth.
    const Camp camp = campOf({{"Ann", "Art", "Bow", "Cook", "Dance", "Swim"},
                              {"Ben", "Art", "Dance", "Cook", "Swim", "Bow"}},
                             {{"Bow", 0, 2}, {"Swim", 1, 2}, {"Dance", 1, 1}},
                             {{"Art", 0, 1}, {"Bow", 1, 1}, {"Swim", 0, 2}});
    struct Case {
        SortMethod method;
        std::vector<std::string> ann, ben;  // Track A, Track B
        long long happy;
        // Counts the held tracks by choice, first to fifth. For the best total, Ben's Art is the
        // one first choice, Ann's Bow and Ben's Dance the two second ones, and Ann's Swim the
        // fifth: 0 + 1 + 1 + 4 = 6. The fairest pays 3 + 1 for Ann and 3 + 0 for Ben, 7.
        RawScore::Places places;
        std::string line;
    } cases[] = {
        {SortMethod::BestTotal, {"Swim", "Bow"}, {"Dance", "Art"}, 6, {1, 2, 0, 0, 1},
         provenLine(6)},
        {SortMethod::Fairest, {"Dance", "Bow"}, {"Swim", "Art"}, 7, {1, 1, 0, 2, 0},
         fairestProvenLine()},
    };
    for (const Case& c : cases) {
        resetRunState();
        buildCamp(tables, camp);

        findBestAssignment(tables, c.method, window);

        EXPECT_EQ(faults(), "");
        const camper& ann = tables.campers[1];
        const camper& ben = tables.campers[2];
        EXPECT_EQ((std::vector<std::string_view>{ann.currentTrackA(), ann.currentTrackB()}),
                  (std::vector<std::string_view>(c.ann.begin(), c.ann.end())));
        EXPECT_EQ((std::vector<std::string_view>{ben.currentTrackA(), ben.currentTrackB()}),
                  (std::vector<std::string_view>(c.ben.begin(), c.ben.end())));
        EXPECT_EQ(score().happy, c.happy);
        EXPECT_EQ(score().places, c.places);
        EXPECT_EQ(takeReport(), c.line);
    }
}

// Art needs a second camper, and only Ben and Cat, who chose it last, can
// give it one: the fairest gives one fifth choice, no more.
TEST_F(BestAssignment, FairestGivesTheFifthChoicesTheBoundsForceAndNoMore) {
    buildCamp(tables, campOf({{"Ann", "Art", "Cook", "Bow", "blank", "blank"},
                              {"Ben", "Cook", "Bow", "blank", "blank", "Art"},
                              {"Cat", "Cook", "Bow", "blank", "blank", "Art"}},
                             {{"Art", 2, 2}, {"Bow", 0, 9}}, {{"Cook", 0, 9}}));

    findBestAssignment(tables, SortMethod::Fairest, window);

    EXPECT_EQ(faults(), "");
    EXPECT_EQ(score().unmet, 0);
    // The first choices are Ann's Art and Cook for both Ben and Cat; the second ones are Ann's
    // Cook and Bow for whichever of the two stays off Art. Which of them gets the fifth choice is
    // left open, as both have the same list.
    EXPECT_EQ(score().places, (RawScore::Places{3, 2, 0, 0, 1}));
    EXPECT_EQ(takeReport(), fairestProvenLine());
}

}  // namespace
