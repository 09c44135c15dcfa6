// A flow solved stage by stage against the same network solved once, with
// each stage's costs weighted far above every later stage's.
#include "solve/min_cost_flow.h"

#include <array>
#include <cstdlib>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kStages = 3;

struct RandomArc {
    int from, to, capacity, stage;
    long long cost;
};

struct RandomNetwork {
    std::vector<int> supply;
    std::vector<RandomArc> arcs;
};

struct NetworkSize {
    int nodes, units, arcs;  // at most
};

// Small networks with many ties and parallel arcs, where a flow that meets
// every supply usually exists.
constexpr NetworkSize kSmall = {7, 6, 16};

RandomNetwork randomNetwork(std::mt19937& random, const NetworkSize& size = kSmall) {
    auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    RandomNetwork network;
    const int nodes = between(2, size.nodes);
    network.supply.assign(static_cast<std::size_t>(nodes), 0);
    for (int unit = between(0, size.units); unit > 0; --unit) {
        ++network.supply[between(0, nodes - 1)];
        --network.supply[between(0, nodes - 1)];
    }
    for (int a = between(1, size.arcs); a > 0; --a) {
        network.arcs.push_back({between(0, nodes - 1), between(0, nodes - 1), between(0, 3),
                                between(0, kStages - 1), between(-1, 2)});
    }
    return network;
}

// Every stage's cost of the cheapest flow, found stage by stage.
bool solveStaged(const RandomNetwork& network, std::array<long long, kStages>& totals,
                 std::vector<int>& flows) {
    MinCostFlow flow(kStages);
    for (int supply : network.supply) flow.addNode(supply);
    for (const RandomArc& a : network.arcs) flow.addArc(a.from, a.to, a.capacity, a.cost, a.stage);
    if (!flow.solve()) return false;
    for (int s = 0; s < kStages; ++s) totals[s] = flow.totalCost(s);
    for (std::size_t a = 0; a < network.arcs.size(); ++a) flows.push_back(flow.flowOn(int(a)));
    return true;
}

// The same in one stage: a stage's unit outweighs whatever every later
// stage could add or take away.
bool solveWeighted(const RandomNetwork& network, std::array<long long, kStages>& totals) {
    long long base = 1;
    for (const RandomArc& a : network.arcs) base += 2 * std::llabs(a.cost) * a.capacity;
    MinCostFlow flow;
    for (int supply : network.supply) flow.addNode(supply);
    for (const RandomArc& a : network.arcs) {
        long long weight = 1;
        for (int s = a.stage + 1; s < kStages; ++s) weight *= base;
        flow.addArc(a.from, a.to, a.capacity, a.cost * weight);
    }
    if (!flow.solve()) return false;
    totals = {};
    for (std::size_t a = 0; a < network.arcs.size(); ++a) {
        totals[network.arcs[a].stage] += network.arcs[a].cost * flow.flowOn(int(a));
    }
    return true;
}

TEST(MinCostFlowStages, EachStageIsTheCheapestAmongTheFlowsTheEarlierOnesLeave) {
    std::mt19937 random(20270203);
    int solved = 0;
    for (int round = 0; round < 3000 && !HasFailure(); ++round) {
        SCOPED_TRACE("network " + std::to_string(round));
        const RandomNetwork network = randomNetwork(random);
        std::array<long long, kStages> staged{}, weighted{};
        std::vector<int> flows;
        const bool feasible = solveStaged(network, staged, flows);
        ASSERT_EQ(feasible, solveWeighted(network, weighted));
        if (!feasible) continue;
        ++solved;
        EXPECT_EQ(staged, weighted);
        // The flow it gives is one: within the capacities, every supply met.
        std::vector<int> balance = network.supply;
        for (std::size_t a = 0; a < network.arcs.size(); ++a) {
            EXPECT_GE(flows[a], 0);
            EXPECT_LE(flows[a], network.arcs[a].capacity);
            balance[network.arcs[a].from] -= flows[a];
            balance[network.arcs[a].to] += flows[a];
        }
        EXPECT_EQ(balance, std::vector<int>(network.supply.size(), 0));
    }
    EXPECT_GT(solved, 1000);
}

// Big networks solve their later stages around the flow at hand: the same
// optimum.
TEST(MinCostFlowStages, BigNetworksReachTheSameStagesAroundTheirFlow) {
    std::mt19937 random(20271221);
    int solved = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("network " + std::to_string(round));
        RandomNetwork network = randomNetwork(random, {300, 1000, 20000});
        // Arcs enough to take the way of big networks, and, from every node
        // to the next, room for every supply to be met.
        for (std::size_t n = 0; n + 1 < network.supply.size(); ++n) {
            for (int stage = 0; stage < kStages; ++stage) {
                network.arcs.push_back({int(n), int(n + 1), 100, stage, 1});
                network.arcs.push_back({int(n + 1), int(n), 100, stage, 1});
            }
        }
        while (network.arcs.size() < 12000) network.arcs.push_back({0, 1, 1, 1, -1});
        std::array<long long, kStages> staged{}, weighted{};
        std::vector<int> flows;
        ASSERT_TRUE(solveStaged(network, staged, flows));
        ASSERT_TRUE(solveWeighted(network, weighted));
        EXPECT_EQ(staged, weighted);
        ++solved;
    }
    EXPECT_EQ(solved, 6);
}

}  // namespace
