// The optimal methods with together and apart rows, against exhaustive
// search over every assignment that keeps the pins and rules, at several
// weights.
#include <random>

#include "camp_tables.h"
#include "pair_judge.h"
#include "solve/best_assignment.h"
#include "four_track_camp.h"
#include "summary_lines.h"
#include "test_support.h"

namespace {

// The tests build the expected lines whole, so the bullet is part of each comparison.
const std::string kBullet = "\xE2\x80\xA2 ";

// Two to five campers, so that every camp has a pair to ask for.
Camp randomTinyCamp(std::mt19937& random) { return randomFourTrackCamp(random, {2, 2, 5}); }

// One to three rows of two or three campers, together or apart.
std::vector<RawGroup> randomGroups(const CampTables& tables, std::mt19937& random) {
    auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::vector<RawGroup> groups;
    for (int g = between(1, 3); g > 0; --g) {
        std::vector<int> campers;
        for (int c = 1; c <= tables.numberOfCampers; ++c) campers.push_back(c);
        // The shuffled list is cut to its first two or three, so no camper stands twice in one
        // row, though two rows may share campers.
        std::shuffle(campers.begin(), campers.end(), random);
        // The draw needs a camp of at least two, or its low end would pass its high end.
        campers.resize(static_cast<std::size_t>(between(2, std::min(3, tables.numberOfCampers))));
        // Of the draws 0, 1 and 2 two mean together, so about two rows in three are together rows.
        groups.push_back({between(0, 2) > 0, campers});
    }
    return groups;
}

// The tests load a camp, set the weight on the loaded requests, search, and then score the tables
// afresh instead of relying on what the search reports.
class BestWithPairs : public RunStateTest {
protected:
    // A tiny camp whose requests the check takes, or false.
    bool loadCamp(std::mt19937& random, RawRequests& requests) {
        buildCamp(tables, randomTinyCamp(random));
        for (int c = 1; c <= tables.numberOfCampers; ++c) {
            setCamperCells(tables, c, random() % 2 ? "F" : "m",
                           std::to_string(6 + static_cast<int>(random() % 7)));
        }
        requests = randomRequests(tables, random, 15, 1);
        requests.groups = randomGroups(tables, random);
        const bool taken = loadRequests(tables, requests, window) == 0;
        // The text is taken even when the check refuses the requests, or it would run into the
        // report of a later search.
        takeReport();
        return taken;
    }

    // Works from the assignment now in the tables, so it checks the wording and figures, not that
    // they are the best. Unmet requirements come first and hide the pairs. With a total of 7 and
    // one pair not kept at weight 5, the line ends in 7 + 5 * 1 = 12.
    std::string expectedBestLine(long long weight) {
        const RawScore raw = rawScore(tables);
        if (raw.unmet > 0) return fewestUnmetLine(raw.unmet);
        if (weight == 0) return provenLine(raw.happy);
        const long long notKept = rawPairsNotKept(tables, requests_);
        return kBullet + "Best total Happy Number: " + std::to_string(raw.happy) + ", and " +
               std::to_string(notKept) + (notKept == 1 ? " pair" : " pairs") +
               " not kept in a track time at " +
               std::to_string(weight) + " each: " + std::to_string(raw.happy + weight * notKept) +
               " in all, proven optimal.\n";
    }

    RawRequests requests_;
};

TEST_F(BestWithPairs, TheBestTotalMatchesExhaustiveSearchAtEveryWeight) {
    std::mt19937 random(20261226);
    int checked = 0, pairsKeptAtACost = 0;
    for (int round = 0; round < 300 && !HasFailure(); ++round) {
        if (!loadCamp(random, requests_)) continue;
        long long happyWithoutWeight = 0;
        // Weight 0 has to come first, as the later weights are compared with its total.
        for (long long weight : {0, 1, 2, 5, 20}) {
            SCOPED_TRACE("camp " + std::to_string(round) + ", weight " + std::to_string(weight) +
                         "\n" + requestRows(requests_, tables));
            const PairScoreRaw best = exhaustiveBestWithPairs(tables, requests_, weight);
            // The search reads the weight from the loaded requests, while the exhaustive one was
            // handed it with the raw rows.
            tables.requests->weight = static_cast<int>(weight);
            findBestAssignment(tables, SortMethod::BestTotal, window);
            ++checked;
            const RawScore raw = rawScore(tables);
            const long long notKept = rawPairsNotKept(tables, requests_);
            EXPECT_EQ(requestFaults(tables, requests_), "");
            EXPECT_EQ(raw.unmet, best.raw.unmet);
            if (weight > 0) {
                // Different assignments may tie, so only the sums must agree: at weight 5 a total
                // of 8 with every pair kept equals a total of 3 with one pair not kept.
                EXPECT_EQ(raw.happy + weight * notKept, best.raw.happy + weight * best.notKept);
            } else {
                EXPECT_EQ(raw.happy, best.raw.happy);
            }
            if (weight == 0) happyWithoutWeight = raw.happy;
            // Counts the searches that accepted a higher total than at weight 0, which shows that
            // the weight changed the outcome.
            pairsKeptAtACost += raw.happy > happyWithoutWeight;
            const std::string report = takeReport();
            EXPECT_EQ(report, expectedBestLine(weight));
        }
    }
    // Each camp taken adds five searches, so at least 101 of the 300 camps must pass the check.
    EXPECT_GT(checked, 500);
    EXPECT_GT(pairsKeptAtACost, 10);
}

TEST_F(BestWithPairs, TheFairestBreaksItsTiesByThePairs) {
    std::mt19937 random(20261227);
    int checked = 0;
    for (int round = 0; round < 200 && !HasFailure(); ++round) {
        if (!loadCamp(random, requests_)) continue;
        for (long long weight : {0, 3}) {
            SCOPED_TRACE("camp " + std::to_string(round) + ", weight " + std::to_string(weight) +
                         "\n" + requestRows(requests_, tables));
            // The reference is asked at weight 1 for both weights: the pairs only break ties here,
            // so the size of a weight above 0 must not matter.
            const PairScoreRaw fairest = exhaustiveBestWithPairs(tables, requests_, 1, true);
            tables.requests->weight = static_cast<int>(weight);
            findBestAssignment(tables, SortMethod::Fairest, window);
            takeReport();
            ++checked;
            const RawScore raw = rawScore(tables);
            EXPECT_EQ(requestFaults(tables, requests_), "");
            EXPECT_EQ(fairestKey(raw), fairestKey(fairest.raw));
            // Without weight the pairs are not looked at: any tie may stand.
            if (weight > 0) {
                EXPECT_EQ(rawPairsNotKept(tables, requests_), fairest.notKept);
            }
        }
    }
    // Two searches a camp, so again at least 101 camps must be taken.
    EXPECT_GT(checked, 200);
}

TEST_F(BestWithPairs, AWeightOfNothingLeavesTheTotalAsWithoutThePairs) {
    std::mt19937 random(20261228);
    for (int round = 0; round < 100 && !HasFailure(); ++round) {
        if (!loadCamp(random, requests_)) continue;
        tables.requests->weight = 0;
        findBestAssignment(tables, SortMethod::BestTotal, window);
        const RawScore withRows = rawScore(tables);
        // Only the together and apart rows go; the other loaded requests stay for the second
        // search. The first score is read before this, since that search places the campers anew.
        tables.requests->groups.clear();
        findBestAssignment(tables, SortMethod::BestTotal, window);
        takeReport();
        EXPECT_EQ(withRows, rawScore(tables));
    }
}

}  // namespace
