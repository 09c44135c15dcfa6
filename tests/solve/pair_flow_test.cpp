// Settling campers first, and grouping them, must reach the whole network's
// optimum, whatever the first prices.
#include "solve/pair_flow.h"

#include <algorithm>

#include "camp_generator.h"
#include "camp_tables.h"
#include "requests_camp.h"
#include "solve/name_nodes.h"
#include "solve/unmet_curves.h"
#include "test_support.h"

namespace {

// What the pair flow charges for these pairs, stage by stage: the places'
// costs, and in the first stage slots left without a track and every
// name's unmet at its head count, weighted as the flow does.
StagedCost pairCost(const CampOptions& camp, const std::vector<NamePair>& pairs) {
    const NameNodes names(camp);
    const long long weight = unmetWeight(camp);
    std::vector<int> counts(static_cast<std::size_t>(names.count()), 0);
    StagedCost cost{};
    for (int i = 0; i < camp.camperCount(); ++i) {
        for (int option : {pairs[i].first, pairs[i].second}) {
            if (option == kNoTrack) {
                cost[0] += weight;
                continue;
            }
            const NameOption& name = camp.campers[i][option];
            for (int s = 0; s < camp.stages; ++s) cost[s] += name.costIn(s);
            ++counts[names.indexOf(name)];
        }
    }
    for (int n = 0; n < names.count(); ++n) cost[0] += weight * names.curveOf(n)[counts[n]];
    return cost;
}

// Two different names a camper chose, at most one of each slot-only kind.
bool pairFits(const std::vector<NameOption>& options, const NamePair& pair) {
    auto valid = [&](int o) { return o == kNoTrack || (o >= 0 && o < (int)options.size()); };
    if (!valid(pair.first) || !valid(pair.second)) return false;
    if (pair.first == kNoTrack || pair.second == kNoTrack) return true;
    return pair.first != pair.second && fitTwoSlots(options[pair.first], options[pair.second]);
}

class PairFlowSettlingFirst : public RunStateTest,
                              public ::testing::WithParamInterface<SortMethod> {};

TEST_P(PairFlowSettlingFirst, ReachesTheWholeNetworksOptimumWithPairsThatCostIt) {
    int neededAnotherNetwork = 0;
    for (int campers : {40, 300, 2000}) {
        for (int tracks : {4, 15, 60}) {
            for (int slack : {0, 2, 12}) {
                for (unsigned seed = 1; seed <= 3; ++seed) {
                    GeneratedCampShape shape{campers, tracks, tracks / 3, slack, seed};
                    SCOPED_TRACE(::testing::Message() << campers << " campers, " << tracks
                                                      << " tracks, slack " << slack
                                                      << ", seed " << seed);
                    buildCamp(tables, generatedCamp(shape));
                    CampOptions camp = extractCampOptions(tables, GetParam());

                    PairFlow whole = solvePairFlow(camp);
                    PairFlow settling = solvePairFlowSettlingFirst(camp);

                    EXPECT_EQ(settling.bound, whole.bound);
                    EXPECT_EQ(pairCost(camp, settling.pairs), settling.bound);
                    for (int i = 0; i < camp.camperCount(); ++i) {
                        EXPECT_TRUE(pairFits(camp.campers[i], settling.pairs[i])) << i;
                    }
                    neededAnotherNetwork += settling.networksSolved > 1;
                    if (HasFailure()) return;
                }
            }
        }
    }
    // Some first settlements were wrong, and the prices caught them.
    EXPECT_GT(neededAnotherNetwork, 0);
}

std::string methodName(const ::testing::TestParamInfo<SortMethod>& method) {
    return method.param == SortMethod::Fairest ? "Fairest" : "BestTotal";
}

INSTANTIATE_TEST_SUITE_P(BothOptimalMethods, PairFlowSettlingFirst,
                         ::testing::Values(SortMethod::BestTotal, SortMethod::Fairest),
                         methodName);

class PairFlowByGroups : public RunStateTest,
                         public ::testing::WithParamInterface<SortMethod> {};

// First prices from a tenth of the campers and from one alone (the
// property test takes them from all): the worse they are, the more
// networks it takes.
TEST_P(PairFlowByGroups, ReachesTheWholeNetworksOptimumWithPairsThatCostIt) {
    int mostNetworks = 0;
    for (int campers : {40, 300, 2000}) {
        for (int tracks : {4, 15, 60}) {
            for (int slack : {0, 2, 12}) {
                for (unsigned seed = 1; seed <= 3; ++seed) {
                    GeneratedCampShape shape{campers, tracks, tracks / 3, slack, seed};
                    buildCamp(tables, generatedCamp(shape));
                    CampOptions camp = extractCampOptions(tables, GetParam());
                    PairFlow whole = solvePairFlow(camp);
                    for (int sample : {campers / 10, 1}) {
                        SCOPED_TRACE(::testing::Message()
                                     << campers << " campers, " << tracks << " tracks, slack "
                                     << slack << ", seed " << seed << ", sample " << sample);
                        PairFlow grouped = solvePairFlowByGroups(camp, sample);

                        EXPECT_EQ(grouped.bound, whole.bound);
                        EXPECT_EQ(pairCost(camp, grouped.pairs), grouped.bound);
                        for (int i = 0; i < camp.camperCount(); ++i) {
                            EXPECT_TRUE(pairFits(camp.campers[i], grouped.pairs[i])) << i;
                        }
                        mostNetworks = std::max(mostNetworks, grouped.networksSolved);
                        if (HasFailure()) return;
                    }
                }
            }
        }
    }
    // Some first prices were wrong, and the proof caught them.
    EXPECT_GT(mostNetworks, 1);
}

// Requests narrow a camper's options: a pinned slot holds the pin alone, a
// rule takes a name out of one slot, and a pin the camper did not choose
// is a sixth option. Campers alike but for that must not share a group.
TEST_P(PairFlowByGroups, KeepsApartTheCampersTheRequestsTellApart) {
    std::mt19937 random(20261228);
    int sixOptions = 0;
    for (int campers : {300, 2000}) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(::testing::Message() << campers << " campers, seed " << seed);
            buildCamp(tables, generatedCamp({campers, 12, 4, 3, seed}));
            for (int c = 1; c <= tables.numberOfCampers; ++c) {
                setCamperCells(tables, c, random() % 2 ? "F" : "M",
                               std::to_string(6 + static_cast<int>(random() % 7)));
            }
            RawRequests requests = randomRequests(tables, random, 8, 4);
            ASSERT_EQ(loadRequests(tables, requests, window), 0);
            takeReport();
            CampOptions camp = extractCampOptions(tables, GetParam());
            for (const auto& options : camp.campers) {
                sixOptions += static_cast<int>(options.size()) == kMostOptions;
            }

            PairFlow whole = solvePairFlow(camp);
            for (PairFlow other : {solvePairFlowSettlingFirst(camp),
                                   solvePairFlowByGroups(camp, campers / 10),
                                   solvePairFlowByGroups(camp, 1)}) {
                EXPECT_EQ(other.bound, whole.bound);
                EXPECT_EQ(pairCost(camp, other.pairs), other.bound);
                for (int i = 0; i < camp.camperCount(); ++i) {
                    EXPECT_TRUE(pairFits(camp.campers[i], other.pairs[i])) << i;
                }
            }
            if (HasFailure()) return;
        }
    }
    EXPECT_GT(sixOptions, 0);
}

INSTANTIATE_TEST_SUITE_P(BothOptimalMethods, PairFlowByGroups,
                         ::testing::Values(SortMethod::BestTotal, SortMethod::Fairest),
                         methodName);

}  // namespace
