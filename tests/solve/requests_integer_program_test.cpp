// The best assignment with requests against an integer program of its
// own, written here from the grids' names and the requests' plain names
// and solved by CBC, on camps too big to try every assignment.
#include <CbcModel.hpp>
#include <CoinModel.hpp>
#include <OsiClpSolverInterface.hpp>

#include <cmath>
#include <random>

#include "camp_generator.h"
#include "camp_tables.h"
#include "pair_judge.h"
#include "solve/best_assignment.h"
#include "solve/camp_options.h"
#include "solve/request_solve.h"
#include "test_support.h"

namespace {

// One yes-or-no column per camper, slot and track entry name the camper
// may hold there, costing its rank; a slot left empty, a camper missing
// below a minimum and one above a maximum each cost the weight. A pair of
// a together or apart row costs pairWeight in each slot it is not kept in.
class IndependentProgram {
public:
    using Named = std::vector<std::pair<std::string, int>>;

    // The weight has to exceed whatever ranks and pairs can cost together, so that one unmet place
    // outweighs them all. Ranks reach 4 in each of two slots, 8 a camper, and a pair can cost
    // pairWeight twice. With 60 campers and no pairs that gives 480 + 1 = 481; ten pairs of weight
    // 2 raise it to 521.
    IndependentProgram(const CampTables& tables, const RawRequests& requests,
                       long long pairWeight = 0)
        : weight_(8.0 * tables.numberOfCampers + 1 +
                  2.0 * static_cast<double>(pairWeight) * pairCount(requests)) {
        // Element 0 is a filler, so that a camper's own number, which counts from 1, finds the
        // camper's columns in addPairs.
        std::vector<Named> inA(1), inB(1);
        for (int i = 1; i <= tables.numberOfCampers; ++i) {
            const camper& c = tables.campers[i];
            inA.push_back(addSlot(tables, requests, c, i, true));
            inB.push_back(addSlot(tables, requests, c, i, false));
            // Never one name in both slots.
            for (const auto& [nameA, columnA] : inA.back()) {
                for (const auto& [nameB, columnB] : inB.back()) {
                    if (caseInsCompare(nameA, nameB)) addRow({columnA, columnB}, -COIN_DBL_MAX, 1);
                }
            }
        }
        // Bounds come after the loop, since the holders they sum are complete only when addSlot
        // has run for the last camper.
        addBounds(tables.trackAs.get(), tables.numberOfTrackA, holdersA_);
        addBounds(tables.trackBs.get(), tables.numberOfTrackB, holdersB_);
        // With a weight of 0 the groups add no columns or rows, and the program answers for pins
        // and rules alone.
        if (pairWeight > 0) {
            for (const RawGroup& group : requests.groups) addPairs(group, inA, inB, pairWeight);
        }
    }

    // The fewest unmet, then the least total rank.
    RawScore solve() {
        OsiClpSolverInterface solver;
        solver.loadFromCoinModel(model_);
        solver.messageHandler()->setLogLevel(0);
        CbcModel cbc(solver);
        cbc.setLogLevel(0);
        cbc.branchAndBound();
        // A failed expectation is recorded and the solve carries on: ASSERT_TRUE can't be used in
        // a function that returns a value.
        EXPECT_TRUE(cbc.isProvenOptimal());
        // CBC works in doubles, so the objective is rounded to the whole number it stands for. The
        // constant goes back in first, because the model holds only what the columns add or save.
        const long long total = std::llround(cbc.getObjValue() + constant_);
        const long long weight = std::llround(weight_);
        // The remainder is the rank total plus the pair costs, which stay below the weight, so the
        // division splits cleanly: at weight 481 a total of 969 is 2 unmet and 7 left over.
        return {total / weight, total % weight};
    }

private:
    // Each group counts as all its pairs, n(n-1)/2: three campers make 3 pairs, and one camper
    // makes none. addPairs goes through the same pairs, so the two must change together or the
    // weight may become too small.
    static double pairCount(const RawRequests& requests) {
        double pairs = 0;
        for (const RawGroup& group : requests.groups) {
            pairs += static_cast<double>(group.campers.size() * (group.campers.size() - 1) / 2);
        }
        return pairs;
    }

    // Per pair and slot, a column for each name both may hold there: at
    // most either camper's (together, saving the weight), or at least both
    // less one (apart, costing it).
    void addPairs(const RawGroup& group, const std::vector<Named>& inA,
                  const std::vector<Named>& inB, long long pairWeight) {
        const double w = static_cast<double>(pairWeight);
        for (std::size_t i = 0; i < group.campers.size(); ++i) {
            for (std::size_t j = i + 1; j < group.campers.size(); ++j) {
                for (const std::vector<Named>* slot : {&inA, &inB}) {
                    // A together pair pays up front in each slot, and a shared name's column earns
                    // it back. A pair with no name in common, or with a slot left empty, therefore
                    // stays charged.
                    if (group.together) constant_ += w;
                    for (const auto& [name, first] : (*slot)[group.campers[i]]) {
                        for (const auto& [other, second] : (*slot)[group.campers[j]]) {
                            if (!caseInsCompare(name, other)) continue;
                            // This column isn't declared integer and needn't be: once the holders'
                            // columns are 0 or 1, its cost drives it to the end of its range,
                            // which is 0 or 1 too.
                            const int both = model_.numberColumns();
                            model_.setColumnBounds(both, 0, 1);
                            model_.setColumnObjective(both, group.together ? -w : w);
                            if (group.together) {
                                // Both rows are needed: with either one missing, a single camper
                                // holding the name would earn the saving for the pair.
                                addRow({both, first}, -COIN_DBL_MAX, 0, {1, -1});
                                addRow({both, second}, -COIN_DBL_MAX, 0, {1, -1});
                            } else {
                                // If both hold the name, 1 + 1 - both <= 1 forces the column to 1
                                // and the cost is paid; if one or neither does, it can stay at 0.
                                addRow({first, second, both}, -COIN_DBL_MAX, 1, {1, 1, -1});
                            }
                        }
                    }
                }
            }
        }
    }

    int addColumn(double cost) {
        // The column count before the addition is the new column's index, and naming that index in
        // the calls below makes the model grow by one.
        const int column = model_.numberColumns();
        model_.setColumnBounds(column, 0, 1);
        model_.setColumnObjective(column, cost);
        model_.setInteger(column);
        return column;
    }

    // Factors pair with columns by position and must be as many; left out, they all count as 1.
    void addRow(const std::vector<int>& columns, double low, double high,
                const std::vector<double>& factors = {}) {
        std::vector<double> ones(columns.size(), 1);
        model_.addRow(static_cast<int>(columns.size()), columns.data(),
                      factors.empty() ? ones.data() : factors.data(), low, high);
    }

    // The camper's columns in one slot, by name; an empty slot costs the
    // weight, which filling it saves.
    std::vector<std::pair<std::string, int>> addSlot(const CampTables& tables,
                                                     const RawRequests& requests,
                                                     const camper& c, int entry, bool slotA) {
        const track* tracks = slotA ? tables.trackAs.get() : tables.trackBs.get();
        const int entries = slotA ? tables.numberOfTrackA : tables.numberOfTrackB;
        std::vector<std::vector<int>>& holders = slotA ? holdersA_ : holdersB_;
        // Track entries count from 1, hence the extra element. From the second camper on the size
        // is unchanged, and the holders gathered so far are kept.
        holders.resize(static_cast<std::size_t>(entries) + 1);
        std::vector<std::pair<std::string, int>> columns;
        for (const auto& candidate : request_judge_detail::slotCandidates(requests, c, entry, slotA,
                                                                          tracks, entries)) {
            // Together with the constant below, a filled slot costs just its rank: at weight 481
            // and rank 2, 481 + (2 - 481) = 2, against 481 for an empty one.
            const int column = addColumn(candidate.rank - weight_);
            // A name may stand for several entries; its holder then counts towards the minimum and
            // maximum of each.
            for (int t : candidate.entries) holders[static_cast<std::size_t>(t)].push_back(column);
            columns.emplace_back(candidate.name, column);
        }
        constant_ += weight_;
        std::vector<int> all;
        for (const auto& named : columns) all.push_back(named.second);
        if (!all.empty()) {
            // A pinned slot has the pin as its one candidate, so a lower limit of 1 forces it.
            // Other slots may stay empty at the cost of the weight. A slot without candidates gets
            // no row and keeps its full charge.
            const bool pinned = rawPinOf(requests, entry, slotA) != nullptr;
            addRow(all, pinned ? 1 : -COIN_DBL_MAX, 1);
        }
        return columns;
    }

    // Bounds are soft: missing and surplus campers are taken up by extra columns at the weight
    // apiece, so pins that overfill a track cost something but don't make the program infeasible.
    void addBounds(const track* tracks, int entries, const std::vector<std::vector<int>>& holders) {
        for (int t = 1; t <= entries; ++t) {
            // Without campers addSlot never sizes the holders, so an entry beyond their end counts
            // as having none.
            std::vector<int> count =
                static_cast<std::size_t>(t) < holders.size() ? holders[t] : std::vector<int>();
            std::vector<int> withShort = count, withExcess = count;
            std::vector<double> factors(count.size(), 1);
            withShort.push_back(addColumnUnbounded());
            withExcess.push_back(addColumnUnbounded());
            std::vector<double> shortFactors = factors, excessFactors = factors;
            shortFactors.push_back(1);
            excessFactors.push_back(-1);
            // Holders plus shortage must reach the minimum, and holders less surplus must stay
            // within the maximum. With a minimum of 3 and one holder the shortage is 2, costing
            // two weights; the cost keeps it from going higher.
            addRow(withShort, tracks[t].min(), COIN_DBL_MAX, shortFactors);
            addRow(withExcess, -COIN_DBL_MAX, tracks[t].max(), excessFactors);
        }
    }

    int addColumnUnbounded() {
        const int column = model_.numberColumns();
        model_.setColumnBounds(column, 0, COIN_DBL_MAX);
        model_.setColumnObjective(column, weight_);
        model_.setInteger(column);
        return column;
    }

    double weight_;
    // What is owed whatever the columns do: the weight for each slot and pairWeight for each
    // together pair in each slot.
    double constant_ = 0;
    CoinModel model_;
    // By track entry number, the columns of the campers who may hold that entry.
    std::vector<std::vector<int>> holdersA_, holdersB_;
};

class RequestsIntegerProgram : public RunStateTest {};

TEST_F(RequestsIntegerProgram, TheBestTotalIsTheIndependentPrograms) {
    // One generator runs through all the camps, so an added draw or a changed loop order alters
    // the requests of every later camp.
    std::mt19937 random(20261224);
    int camps = 0;
    for (int campers : {60, 150}) {
        for (int slack : {0, 2}) {
            for (unsigned seed = 1; seed <= 3; ++seed) {
                SCOPED_TRACE(::testing::Message()
                             << campers << " campers, slack " << slack << ", seed " << seed);
                buildCamp(tables, generatedCamp({campers, 10, 4, slack, seed}));
                for (int c = 1; c <= campers; ++c) {
                    // Odd campers get F and even ones M, with numbers cycling from 6 to 12: camper
                    // 7 gets 6, camper 8 gets 7.
                    setCamperCells(tables, c, c % 2 ? "F" : "M", std::to_string(6 + c % 7));
                }
                RawRequests requests = randomRequests(tables, random, 6, 3);
                if (loadRequests(tables, requests, window) > 0) {
                    takeReport();
                    continue;
                }
                // Taking the report empties it of what loading wrote.
                takeReport();
                ++camps;
                const RawScore independent = IndependentProgram(tables, requests).solve();
                findBestAssignment(tables, SortMethod::BestTotal, window);
                takeReport();
                EXPECT_EQ(requestFaults(tables, requests), "");
                EXPECT_EQ(rawScore(tables), independent);
            }
        }
    }
    // Refused requests skip their camp, so without this floor out of 12 the test could pass having
    // compared almost nothing.
    EXPECT_GE(camps, 8);
}

// Camps of tight bounds where most campers are in no pair: the pairs'
// program leaves them where the best assignment without pairs put them
// until its prices say they might gain by moving.
TEST_F(RequestsIntegerProgram, WithPairsTheObjectiveIsTheIndependentPrograms) {
    std::mt19937 random(20261229);
    int camps = 0;
    for (int campers : {60, 150}) {
        for (int slack : {0, 2}) {
            for (unsigned seed = 1; seed <= 4; ++seed) {
                SCOPED_TRACE(::testing::Message()
                             << campers << " campers, slack " << slack << ", seed " << seed);
                buildCamp(tables, generatedCamp({campers, 10, 4, slack, seed}));
                for (int c = 1; c <= campers; ++c) {
                    setCamperCells(tables, c, c % 2 ? "F" : "M", std::to_string(6 + c % 7));
                }
                RawRequests requests = randomRequests(tables, random, 3, 1);
                for (int g = 0; g < campers / 10; ++g) {
                    const int first = 1 + static_cast<int>(random() % campers);
                    int second = 1 + static_cast<int>(random() % campers);
                    // A pair needs two different campers; on a clash the next one is taken, and
                    // the last wraps round to 1.
                    if (second == first) second = first % campers + 1;
                    // Every fourth pair, from the first on, is to be kept apart, the others
                    // together.
                    requests.groups.push_back({g % 4 != 0, {first, second}});
                }
                if (loadRequests(tables, requests, window) > 0) {
                    takeReport();
                    continue;
                }
                takeReport();
                ++camps;
                // Seeds 1 to 4 give weights 2, 3, 1 and 2. The solver reads its weight from the
                // loaded requests, the independent program takes the same one as an argument.
                const long long weight = 1 + seed % 3;
                tables.requests->weight = static_cast<int>(weight);
                const RawScore independent =
                    IndependentProgram(tables, requests, weight).solve();
                findBestAssignment(tables, SortMethod::BestTotal, window);
                const std::string summary = takeReport();
                EXPECT_TRUE(summary.find("proven optimal") != std::string::npos ||
                            summary.find("the fewest possible.") != std::string::npos)
                    << summary;
                EXPECT_EQ(requestFaults(tables, requests), "");
                const RawScore raw = rawScore(tables);
                EXPECT_EQ(raw.unmet, independent.unmet);
                // The independent figure has the pair costs mixed into its ranks, while rawScore
                // counts ranks alone, so they are added here. Only the sums are compared, since
                // different assignments can tie.
                EXPECT_EQ(raw.happy + weight * rawPairsNotKept(tables, requests),
                          independent.happy);
            }
        }
    }
    EXPECT_GE(camps, 12);
}

// Out of work, the search keeps the best it found and a bound that no
// assignment beats: the independent program's optimum lies between them.
TEST_F(RequestsIntegerProgram, AnUnfinishedSearchBoundsTheOptimum) {
    std::mt19937 random(20261230);
    int unfinished = 0;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        buildCamp(tables, generatedCamp({120, 10, 4, static_cast<int>(seed % 2) * 2, seed}));
        RawRequests requests;
        for (int g = 0; g < 30; ++g) {
            const int first = 1 + static_cast<int>(random() % 120);
            // Neighbours by number make the pair, with 120 followed by 1, so pairs may share
            // campers and form chains.
            requests.groups.push_back({g % 5 != 0, {first, first % 120 + 1}});
        }
        if (loadRequests(tables, requests, window) > 0) {
            takeReport();
            continue;
        }
        takeReport();
        tables.requests->weight = 3;
        const RawScore independent = IndependentProgram(tables, requests, 3).solve();
        const CampOptions camp = extractCampOptions(tables);
        // The independent result is put on the solver's own scale, whose unmet weight need not
        // equal the program's, before it is compared with bound and cost.
        const long long optimum = independent.unmet * requestUnmetWeight(camp) + independent.happy;
        const CampSolution without = solveCamp(camp);
        // The small budgets are there to stop the search early; the last must be enough to finish
        // it.
        for (long long iterations : {1LL, 30LL, 300LL, 2000000LL}) {
            SolveControl control;
            control.budget.simplexIterations = iterations;
            const RequestSolution found = solveWithPairs(camp, without, control);
            EXPECT_LE(found.bound[0], optimum) << iterations;
            EXPECT_GE(found.cost[0], optimum) << iterations;
            // A search may claim proof exactly when its bound has met its cost; given the two
            // checks above, that cost is then the optimum.
            EXPECT_EQ(found.provenOptimal, found.bound[0] >= found.cost[0]);
            unfinished += !found.provenOptimal;
            if (iterations == 2000000) {
                EXPECT_TRUE(found.provenOptimal);
            }
        }
    }
    // Some runs have to stop short, or the bounds would have been tested only on finished
    // searches.
    EXPECT_GT(unfinished, 3);
}

}  // namespace
