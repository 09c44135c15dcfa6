// The best assignment with pins and rules, against exhaustive search over
// the assignments that keep them.
#include <random>

#include "camp_tables.h"
#include "request_judge.h"
#include "solve/best_assignment.h"
#include "solve/camp_options.h"
#include "four_track_camp.h"
#include "summary_lines.h"
#include "test_support.h"

namespace {

Camp randomTinyCamp(std::mt19937& random) { return randomFourTrackCamp(random, {2, 1, 5}); }

void giveCells(CampTables& tables, std::mt19937& random) {
    for (int c = 1; c <= tables.numberOfCampers; ++c) {
        setCamperCells(tables, c, random() % 2 ? "F" : "m",
                       std::to_string(6 + static_cast<int>(random() % 7)));
    }
}

std::string expectedSummary(const RawScore& best) {
    return best.unmet == 0 ? provenLine(best.happy) : fewestUnmetLine(best.unmet);
}

class BestWithRequests : public RunStateTest {};

TEST_F(BestWithRequests, MatchesExhaustiveSearchOverTheAssignmentsThatKeepThem) {
    std::mt19937 random(20261222);
    int checked = 0, withPins = 0, withUnchosenPins = 0;
    for (int round = 0; round < 400 && !HasFailure(); ++round) {
        buildCamp(tables, randomTinyCamp(random));
        giveCells(tables, random);
        RawRequests requests = randomRequests(tables, random, 30, 2);
        if (loadRequests(tables, requests, window) > 0) {
            takeReport();
            continue;  // the check refuses these requests
        }
        takeReport();
        SCOPED_TRACE("camp " + std::to_string(round) + "\n" + requestRows(requests, tables));
        ++checked;
        withPins += !requests.pins.empty();
        for (const RawPin& pin : requests.pins) {
            withUnchosenPins += request_judge_detail::pinnedRank(tables.campers[pin.camper],
                                                                 pin.track) == 4;
        }
        RawScore best = exhaustiveBestWithRequests(tables, requests);

        findBestAssignment(tables, SortMethod::BestTotal, window);

        EXPECT_EQ(requestFaults(tables, requests), "");
        EXPECT_EQ(rawScore(tables), best);
        EXPECT_EQ(takeReport(), expectedSummary(best));
    }
    EXPECT_GT(checked, 200);
    EXPECT_GT(withPins, 100);
    EXPECT_GT(withUnchosenPins, 20);
}

TEST_F(BestWithRequests, PinsCountAgainstTheMaximum) {
    // Everybody's first choice is Art, which takes two; Ann and Bob are
    // pinned there, so nobody else gets it, first choice or not.
    Camp camp;
    camp.trackAs = {{"Art", 0, 2}, {"Bow", 0, 9}};
    camp.trackBs = {{"Cook", 0, 9}};
    camp.campers = {{"Ann", "Bow", "Cook", "blank", "blank", "blank"},
                    {"Bob", "Bow", "Cook", "Art", "blank", "blank"},
                    {"Cat", "Art", "Bow", "Cook", "blank", "blank"},
                    {"Dan", "Art", "Bow", "Cook", "blank", "blank"}};
    buildCamp(tables, camp);
    RawRequests requests{{{1, true, "art"}, {2, true, "Art"}}, {}};
    ASSERT_EQ(loadRequests(tables, requests, window), 0);
    takeReport();

    findBestAssignment(tables, SortMethod::BestTotal, window);

    // Ann did not choose Art: it is spelled as the track grid has it and
    // counts 4; Bob chose it third.
    EXPECT_EQ(tables.campers[1].currentTrackA(), "Art");
    EXPECT_EQ(tables.campers[1].trackAPoints(), 4);
    EXPECT_EQ(tables.campers[2].currentTrackA(), "Art");
    EXPECT_EQ(tables.campers[2].trackAPoints(), 2);
    EXPECT_EQ(tables.campers[3].currentTrackA(), "Bow");
    EXPECT_EQ(tables.campers[4].currentTrackA(), "Bow");
    EXPECT_EQ(takeReport(), provenLine((4 + 1) + (2 + 1) + (1 + 2) + (1 + 2)));
}

TEST_F(BestWithRequests, AKeptPinOutweighsEveryHappyNumber) {
    // Leaving Ann out of her pinned Art would let Cat in on her first
    // choice, as unmet as keeping it but 4 places happier: the pin holds.
    Camp camp;
    camp.trackAs = {{"Art", 0, 1}, {"Bow", 0, 1}};
    camp.trackBs = {{"Cook", 0, 9}};
    camp.campers = {{"Ann", "Cook", "blank", "blank", "blank", "blank"},
                    {"Cat", "Art", "Cook", "blank", "blank", "blank"}};
    buildCamp(tables, camp);
    RawRequests requests{{{1, true, "Art"}}, {}};
    ASSERT_EQ(loadRequests(tables, requests, window), 0);
    takeReport();
    findBestAssignment(tables, SortMethod::BestTotal, window);
    EXPECT_EQ(tables.campers[1].currentTrackA(), "Art");
    EXPECT_EQ(rawScore(tables), (RawScore{1, 4 + 1}));
    EXPECT_EQ(takeReport(), fewestUnmetLine(1));
}

TEST_F(BestWithRequests, WithoutRequestsTheOptionsAreTheChoices) {
    std::mt19937 random(7);
    buildCamp(tables, randomTinyCamp(random));
    const CampOptions plain = extractCampOptions(tables);
    for (const auto& options : plain.campers) {
        for (const NameOption& option : options) EXPECT_EQ(option.position, option.rank + 1);
    }
    EXPECT_TRUE(plain.pinnedNamesA.empty() && plain.pinnedNamesB.empty());
}

}  // namespace
