#include "solve/solution_summary.h"

#include <gtest/gtest.h>

namespace {

TEST(SolutionSummary, SaysWhatWasProvenAndHowFarTheProofGot) {
    CampOptions camp;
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
        solution.bound = {c.bound};
        EXPECT_EQ(solutionSummary(camp, solution), std::string("\xE2\x80\xA2 ") + c.line);
    }
}

}  // namespace
