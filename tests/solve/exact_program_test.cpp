// The exact program's stopping rules, its work budget and the stop request,
// on planted camps big enough to make CBC work.
#include "solve/exact_program.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "camp_generator.h"
#include "camp_tables.h"
#include "solve/best_assignment.h"
#include "solve/camp_options.h"
#include "solve/camp_solution.h"
#include "solve/integer_program.h"
#include "solve/solution_summary.h"
#include "summary_lines.h"
#include "test_support.h"

namespace {

// 800 campers, bounds exactly at the planted head counts: the flows stop at
// 1818 (bound 1792), the first LP at 1813.5, and CBC branches to 1814.
GeneratedCampShape branchingCamp() {
    return {/*campers*/ 800, /*tracksPerSlot*/ 110, /*slotOnlyTracks*/ 80, /*slack*/ 0,
            /*seed*/ 26};
}

class ExactProgram : public RunStateTest {
protected:
    CampOptions build(const GeneratedCampShape& shape) {
        buildCamp(tables, generatedCamp(shape));
        return extractCampOptions(tables);
    }
};

// 300 campers, bounds within one of the planted head counts: the flows
// stop one point above their bound, the first LP holds no better
// assignment, and CBC's root meets another assignment a point above the
// optimum before the optimum itself.
GeneratedCampShape rootCamp() {
    return {/*campers*/ 300, /*tracksPerSlot*/ 30, /*slotOnlyTracks*/ 15, /*slack*/ 1, /*seed*/ 7};
}

// 200 campers like the above, but whose first LP is whole: the optimum
// at the flows' bound, a point below the flows' assignment.
GeneratedCampShape wholeFirstLpCamp() {
    return {/*campers*/ 200, /*tracksPerSlot*/ 20, /*slotOnlyTracks*/ 10, /*slack*/ 1, /*seed*/ 3};
}

TEST_F(ExactProgram, CampsThatMakeCbcWorkEndOnTheOptimumAndProveIt) {
    struct Case {
        const char* what;
        GeneratedCampShape shape;
        long long flowsHappy, flowsBound, optimum;
    } cases[] = {
        {"root heuristics", rootCamp(), 517, 516, 516},
        {"branching", branchingCamp(), 1818, 1792, 1814},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CampOptions camp = build(c.shape);
        CampSolution flows = solveByFlows(camp);
        ASSERT_FALSE(flows.provenOptimal);
        ASSERT_EQ(flows.score.unmet, 0);
        ASSERT_EQ(flows.score.happy, c.flowsHappy);
        ASSERT_EQ(flows.bound[0], c.flowsBound);

        // A looser gap or bound test stops at an assignment a point or more worse.
        for (ExactMethod method : {ExactMethod::ForSmallCamps, ExactMethod::ForLargeCamps}) {
            ExactResult exact =
                solveExactly(camp, flows.assignment, flows.bound, SolveControl(), method);
            EXPECT_TRUE(exact.provenOptimal);
            EXPECT_EQ(exact.bound[0], c.optimum);
            Score score = scoreOf(camp, exact.assignment);
            EXPECT_EQ(score.unmet, 0);
            EXPECT_EQ(score.happy, c.optimum);
        }
        tables.releaseTables();
    }
}

// Where no assignment meets every bound, large camps solve the program
// whose slots each hold exactly one column, "no track" among them; it must
// prove the same optimum as the small camps' program.
TEST_F(ExactProgram, TheTightProgramProvesTheSameOptimumAsTheWeightedOne) {
    int solvedByPrograms = 0;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        CampOptions camp = build({/*campers*/ 600, /*tracksPerSlot*/ 60, /*slotOnlyTracks*/ 40,
                                  /*slack*/ 1, seed});
        // Every fifth Track A track wants a few more campers than it can
        // get, and every fourth Track B track takes far fewer than want it:
        // some slots go without a track, some tracks stay short.
        for (std::size_t g = 0; g < camp.groupsA.size(); g += 5) {
            for (TrackBounds& bounds : camp.groupsA[g].entries) bounds.minimum += 4;
        }
        for (std::size_t g = 0; g < camp.groupsB.size(); g += 4) {
            for (TrackBounds& bounds : camp.groupsB[g].entries) {
                bounds.maximum /= 3;
                bounds.minimum = std::min(bounds.minimum, bounds.maximum);
            }
        }
        CampSolution flows = solveByFlows(camp);
        if (flows.provenOptimal) continue;
        ++solvedByPrograms;
        EXPECT_FALSE(buildProgram(camp, flows.assignment, true).noTrackA.empty());

        ExactResult weighted = solveExactly(camp, flows.assignment, flows.bound, SolveControl(),
                                            ExactMethod::ForSmallCamps);
        ExactResult tight = solveExactly(camp, flows.assignment, flows.bound, SolveControl(),
                                         ExactMethod::ForLargeCamps);

        ASSERT_TRUE(weighted.provenOptimal);
        EXPECT_TRUE(tight.provenOptimal);
        EXPECT_TRUE(isAllowed(camp, tight.assignment));
        EXPECT_EQ(tight.bound, weighted.bound);
        Score expected = scoreOf(camp, weighted.assignment);
        Score score = scoreOf(camp, tight.assignment);
        EXPECT_GT(score.unmet, 0);
        EXPECT_EQ(score.unmet, expected.unmet);
        EXPECT_EQ(score.happy, expected.happy);
        tables.releaseTables();
    }
    EXPECT_GE(solvedByPrograms, 3);
}

TEST_F(ExactProgram, SpentBudgetKeepsTheBestFoundWithAnHonestBound) {
    CampOptions camp = build(branchingCamp());
    CampSolution flows = solveByFlows(camp);
    struct Case {
        const char* what;
        WorkBudget budget;
    } cases[] = {
        {"no simplex iterations", {0, 200000}},
        {"too few iterations for the first LP", {500, 200000}},
        {"no search nodes", {2000000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SolveControl control;
        control.budget = c.budget;

        ExactResult exact = solveExactly(camp, flows.assignment, flows.bound, control);

        Score score = scoreOf(camp, exact.assignment);
        EXPECT_TRUE(isAllowed(camp, exact.assignment));
        EXPECT_LE(score.happy, flows.score.happy);
        EXPECT_LE(exact.bound[0], 1814);
        EXPECT_EQ(exact.provenOptimal, exact.bound[0] >= score.happy);
        EXPECT_FALSE(exact.provenOptimal);
    }
}

TEST_F(ExactProgram, WithoutSearchNodesOnlyAWholeFirstLpProvesTheOptimum) {
    struct Case {
        const char* what;
        GeneratedCampShape shape;
        long long happy, bound;
        bool proven;
        const char* summary;
    } cases[] = {
        {"root heuristics", rootCamp(), 517, 516, false,
         "\xE2\x80\xA2 Best total Happy Number found: 517, not proven optimal (gap 1).\n"},
        {"whole first LP", wholeFirstLpCamp(), 357, 357, true,
         "\xE2\x80\xA2 Best total Happy Number: 357, proven optimal.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CampOptions camp = build(c.shape);
        CampSolution flows = solveByFlows(camp);
        ASSERT_FALSE(flows.provenOptimal);
        SolveControl control;
        control.budget.searchNodes = 0;

        ExactResult exact = solveExactly(camp, flows.assignment, flows.bound, control);

        EXPECT_TRUE(isAllowed(camp, exact.assignment));
        EXPECT_EQ(scoreOf(camp, exact.assignment).happy, c.happy);
        EXPECT_EQ(exact.bound[0], c.bound);
        EXPECT_EQ(exact.provenOptimal, c.proven);
        CampSolution solution{exact.assignment, scoreOf(camp, exact.assignment),
                              exact.provenOptimal, exact.bound, true};
        EXPECT_EQ(solutionSummary(camp, solution), c.summary);
        tables.releaseTables();
    }
}

// The fairest's stages share one budget: however far the work got, the
// assignment is valid, every stage it calls proven is, and the first one
// it does not is bounded honestly.
TEST_F(ExactProgram, FairestStagesShareTheBudgetAndProveOnlyWhatTheyReach) {
    buildCamp(tables, generatedCamp(branchingCamp()));
    CampOptions camp = extractCampOptions(tables, SortMethod::Fairest);
    CampSolution flows = solveByFlows(camp);
    ASSERT_FALSE(flows.provenOptimal);
    ExactResult whole = solveExactly(camp, flows.assignment, flows.bound);
    ASSERT_TRUE(whole.provenOptimal);
    EXPECT_EQ(weighted(camp, scoreOf(camp, whole.assignment)), whole.bound);
    // The flows prove the first stage; 10,000 iterations prove them all.
    const struct {
        long long iterations;
        std::size_t provenStages;
    } budgets[] = {{0, 1}, {3000, 2}, {7000, 3}};
    for (const auto& budget : budgets) {
        SCOPED_TRACE(budget.iterations);
        SolveControl control;
        control.budget.simplexIterations = budget.iterations;

        ExactResult exact = solveExactly(camp, flows.assignment, flows.bound, control);

        EXPECT_TRUE(isAllowed(camp, exact.assignment));
        const StagedCost score = weighted(camp, scoreOf(camp, exact.assignment));
        EXPECT_LE(score, weighted(camp, flows.score));
        EXPECT_FALSE(exact.provenOptimal);
        std::size_t stage = 0;
        while (stage < score.size() && score[stage] == exact.bound[stage]) {
            EXPECT_EQ(score[stage], whole.bound[stage]) << "stage " << stage;
            ++stage;
        }
        EXPECT_EQ(stage, budget.provenStages);
        ASSERT_LT(stage, score.size());
        EXPECT_LT(exact.bound[stage], score[stage]);
        EXPECT_LE(exact.bound[stage], whole.bound[stage]);
    }
}

TEST_F(ExactProgram, StopRequestedBeforeTheSolveKeepsThePairFlowsAssignmentUnproven) {
    CampOptions camp = build(branchingCamp());
    std::atomic<bool> stop{true};
    SolveControl control;
    control.stopRequested = &stop;

    CampSolution solution = solveCamp(camp, control);

    // The pair flow's own orientation, not improved slot by slot.
    EXPECT_FALSE(solution.provenOptimal);
    EXPECT_FALSE(solution.usedExactProgram);
    EXPECT_EQ(solution.score.unmet, 44);
    findBestAssignment(tables, SortMethod::BestTotal, window, &stop);
    EXPECT_EQ(takeReport(),
              "\xE2\x80\xA2 The best assignment found leaves 44 unmet, not proven the fewest "
              "possible (gap 44).\n");
}

TEST_F(ExactProgram, StopRequestedDuringTheSolveEndsItWithTheBestFound) {
    // About half a second of work here unless stopped, most of it the
    // first LP; the flows take the first tenth.
    CampOptions camp = build({/*campers*/ 3000, /*tracksPerSlot*/ 400, /*slotOnlyTracks*/ 300,
                              /*slack*/ 0, /*seed*/ 4});
    std::atomic<bool> stop{false};
    SolveControl control;
    control.stopRequested = &stop;
    std::thread button([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        stop = true;
    });

    CampSolution solution = solveCamp(camp, control);
    button.join();

    // Whichever stage the stop met (a slow build may still be in the flows),
    // the assignment is valid, and its bound honest and short of it.
    EXPECT_FALSE(solution.provenOptimal);
    EXPECT_TRUE(isAllowed(camp, solution.assignment));
    EXPECT_LT(solution.bound, weighted(camp, solution.score));
}

}  // namespace
