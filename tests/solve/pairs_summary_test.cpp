/*
 * Checks the summary line for a solution with pairs, word for word, against hand-made scores and
 * bounds, with no solver run. One test covers the best total, where everything is weighed into a
 * single bound, and the other the fairest, where pairs have a stage of their own. Both build their
 * solutions through one helper and compare the whole line, bullet and newline included.
 */
#include "solve/pairs_summary.h"

#include <gtest/gtest.h>

namespace {

const std::string kBullet = "\xE2\x80\xA2 ";
// Begins the line only when the fewest unmet is proven and above zero. As a plain char pointer it
// needs the std::string wrapper before a literal can be added.
const char* const kUnmet = "No assignment meets every minimum, maximum and choice; ";

// The bound goes into one stage and the other stages keep their defaults. The best total uses
// stage 0, the fairest passes the pairs' stage.
RequestSolution solution(bool proven, long long unmet, long long happy, long long notKept,
                         long long bound, std::size_t stage = 0) {
    RequestSolution s;
    s.provenOptimal = proven;
    s.score.unmet = unmet;
    s.score.happy = happy;
    s.pairs.notKept = {notKept, 0};
    s.bound[stage] = bound;
    return s;
}

// Gaps come in two units. With 2 unmet the cost is 2 * 101 + 38 = 240, and a bound of 230 still
// holds two whole weights of 101, so the count is proven and the gap is 10 points. With 3 unmet, a
// bound of 201 holds only one whole weight, so the gap is 3 - 1 = 2 unmet.
TEST(PairsSummary, TheBestTotalWeighsThePairsAndSaysHowFarTheProofGot) {
    CampOptions camp;
    // Campers and pairs stay empty, since the expected weight of 101 rests on how many there are.
    camp.campers.resize(10);
    camp.pairs.resize(5);
    camp.pairCost = 2;  // one unmet requirement weighs 81 + 2 * 2 * 5 = 101 points
    const std::string figures = "30, and 4 pairs not kept in a track time at 2 each: 38 in all";
    struct Case {
        RequestSolution solution;
        std::string line;
    } cases[] = {
        {solution(true, 0, 30, 4, 38), "Best total Happy Number: " + figures + ", proven optimal.\n"},
        {solution(true, 4, 30, 4, 4 * 101 + 38),
         std::string(kUnmet) + "this one leaves 4 unmet, the fewest possible.\n"},
        {solution(false, 0, 30, 4, 33),
         "Best total Happy Number found: " + figures + ", not proven optimal (gap 5).\n"},
        {solution(false, 2, 30, 4, 2 * 101 + 28),
         std::string(kUnmet) + "this one leaves 2 unmet, the fewest possible, but its total of "
                               "38 (Happy Number 30, and 4 pairs not kept in a track time at 2 "
                               "each) is not proven optimal (gap 10).\n"},
        {solution(false, 3, 30, 4, 101 + 100),
         "The best assignment found leaves 3 unmet, not proven the fewest possible (gap 2).\n"},
        {solution(true, 0, 30, 1, 32),
         "Best total Happy Number: 30, and 1 pair not kept in a track time at 2 each: 32 in "
         "all, proven optimal.\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pairsSummary(camp, CampSolution(), c.solution), kBullet + c.line);
    }
}

TEST(PairsSummary, TheFairestCountsThePairsLast) {
    CampOptions camp = extractCampOptions(CampTables(), SortMethod::Fairest);
    camp.pairs.resize(3);
    // Puts the pairs one past the stages the options already have, so their bound is separate from
    // those of the choices. The gap is then a plain count: 5 not kept against a bound of 2 gives
    // 3.
    camp.pairStage = camp.stages;
    camp.pairCost = 1;
    const std::size_t stage = static_cast<std::size_t>(camp.pairStage);
    struct Case {
        RequestSolution solution;
        std::string line;
    } cases[] = {
        {solution(true, 0, 9, 2, 2, stage),
         "Fairest assignment: fewest 5th, 4th, 3rd and 2nd choices, then the fewest pairs not "
         "kept in a track time (2), proven optimal.\n"},
        {solution(true, 1, 9, 2, 2, stage),
         std::string(kUnmet) + "this one leaves 1 unmet, the fewest possible, and then gives "
                               "the fewest 5th, 4th, 3rd and 2nd choices, then the fewest pairs "
                               "not kept in a track time (2).\n"},
        {solution(false, 0, 9, 5, 2, stage),
         "Fairest assignment found: fewest 5th, 4th, 3rd and 2nd choices, proven, but its 5 "
         "pairs not kept in a track time are not proven the fewest (gap 3).\n"},
        {solution(false, 1, 9, 5, 4, stage),
         std::string(kUnmet) + "this one leaves 1 unmet, the fewest possible, and then gives "
                               "the fewest 5th, 4th, 3rd and 2nd choices, but its 5 pairs not "
                               "kept in a track time are not proven the fewest (gap 1).\n"},
        {solution(false, 0, 9, 1, 0, stage),
         "Fairest assignment found: fewest 5th, 4th, 3rd and 2nd choices, proven, but its 1 "
         "pair not kept in a track time is not proven the fewest (gap 1).\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pairsSummary(camp, CampSolution(), c.solution), kBullet + c.line);
    }
    // Where the choices were not proven, the pairs were not weighed: the
    // fairest's own line.
    RequestSolution unweighed;
    unweighed.pairsWeighed = false;
    CampSolution seed;
    // Here the figures come from the seed, not from the request solution: 3 against a bound of 1
    // in the first stage gives the gap of 2.
    seed.score.cost = {3, 0, 0, 0};
    seed.bound = {1, 0, 0, 0};
    EXPECT_EQ(pairsSummary(camp, seed, unweighed),
              kBullet + "Fairest assignment found: its 5th choices are not proven the fewest "
                        "(gap 2).\n");
}

}  // namespace
