/*
 * Checks the summary sentence for solutions filled in by hand, so no search runs. Each case gives
 * a score, a proven bound and the proven flag, and the sentence must say how far the bound
 * reaches: to the count of unmet requirements, to the total, or to some of the choice counts. The
 * first test covers the best total, the second the fairest assignment, whose cost is compared
 * stage by stage.
 */
#include "solve/solution_summary.h"

#include <gtest/gtest.h>

namespace {

TEST(SolutionSummary, SaysWhatWasProvenAndHowFarTheProofGot) {
    CampOptions camp;
    // Ten campers can lose at most 8 points each, 80 in all, so 81 makes one unmet requirement
    // outweigh any total. A bound of 81 + 80 therefore still proves only one unmet, and 3 found
    // leaves a gap of 2.
    camp.campers.resize(10);  // one unmet requirement weighs 81 points
    struct Case {
        bool proven;
        Score score;
        long long bound;
        const char* line;
    } cases[] = {
        {true, {0, 30}, 30, "Best total Happy Number: 30, proven optimal.\n"},
        {true,
         {4, 30},
         4 * 81 + 30,
         "No assignment meets every minimum, maximum and choice; this one leaves 4 unmet, the "
         "fewest possible.\n"},
        {false, {0, 30}, 25, "Best total Happy Number found: 30, not proven optimal (gap 5).\n"},
        {false,
         {2, 30},
         2 * 81 + 20,
         "No assignment meets every minimum, maximum and choice; this one leaves 2 unmet, the "
         "fewest possible, but its total Happy Number 30 is not proven optimal (gap 10).\n"},
        {false,
         {3, 30},
         81 + 80,
         "The best assignment found leaves 3 unmet, not proven the fewest possible (gap 2).\n"},
    };
    for (const Case& c : cases) {
        CampSolution solution;
        solution.provenOptimal = c.proven;
        solution.score = c.score;
        // The total has a single stage, so its bound fills only the first place.
        solution.bound = {c.bound};
        EXPECT_EQ(solutionSummary(camp, solution), std::string("\xE2\x80\xA2 ") + c.line);
    }
}

TEST(SolutionSummary, SaysWhichOfTheFairestsCountsAreProvenTheFewest) {
    CampOptions camp = extractCampOptions(CampTables(), SortMethod::Fairest);
    // Ten campers hold 20 places, so 21 outweighs any count of 5th choices.
    camp.campers.resize(10);  // one unmet requirement weighs 21 places
    const char* const kUnmet = "No assignment meets every minimum, maximum and choice; ";
    struct Case {
        bool proven;
        long long unmet;
        // The stages run from 5th to 2nd choices, with the unmet weight in the bound's first
        // stage. The first stage where the bound falls short gives the gap: 5 against 3 is a gap
        // of 2 in 3rd choices, and later stages go unmentioned.
        StagedCost cost, bound;
        std::string line;
    } cases[] = {
        {true, 0, {0, 2, 5, 7}, {0, 2, 5, 7},
         "Fairest assignment: fewest 5th, 4th, 3rd and 2nd choices, proven optimal.\n"},
        {true, 4, {1, 2, 5, 7}, {4 * 21 + 1, 2, 5, 7},
         std::string(kUnmet) + "this one leaves 4 unmet, the fewest possible, and then gives "
                               "the fewest 5th, 4th, 3rd and 2nd choices.\n"},
        {false, 0, {3, 2, 5, 7}, {1, 0, 0, 0},
         "Fairest assignment found: its 5th choices are not proven the fewest (gap 2).\n"},
        {false, 0, {0, 2, 5, 7}, {0, 2, 3, 0},
         "Fairest assignment found: fewest 5th and 4th choices, proven, but its 3rd choices "
         "are not proven the fewest (gap 2).\n"},
        {false, 2, {3, 2, 5, 7}, {2 * 21 + 1, 0, 0, 0},
         std::string(kUnmet) + "this one leaves 2 unmet, the fewest possible, but its 5th "
                               "choices are not proven the fewest (gap 2).\n"},
        {false, 2, {3, 2, 5, 7}, {2 * 21 + 3, 2, 5, 6},
         std::string(kUnmet) + "this one leaves 2 unmet, the fewest possible, and then gives "
                               "the fewest 5th, 4th and 3rd choices, but its 2nd choices are "
                               "not proven the fewest (gap 1).\n"},
        {false, 3, {3, 2, 5, 7}, {21 + 5, 0, 0, 0},
         "The fairest assignment found leaves 3 unmet, not proven the fewest possible (gap "
         "2).\n"},
    };
    for (const Case& c : cases) {
        CampSolution solution;
        solution.provenOptimal = c.proven;
        solution.score.unmet = c.unmet;
        solution.score.cost = c.cost;
        solution.bound = c.bound;
        EXPECT_EQ(solutionSummary(camp, solution, SortMethod::Fairest), "\xE2\x80\xA2 " + c.line);
    }
}

}  // namespace
