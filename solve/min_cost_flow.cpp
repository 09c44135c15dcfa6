#include "solve/min_cost_flow.h"

#include <utility>

#include <lemon/network_simplex.h>
#include <lemon/static_graph.h>

int MinCostFlow::addNode(int supply) {
    supply_.push_back(supply);
    return static_cast<int>(supply_.size()) - 1;
}

int MinCostFlow::addArc(int from, int to, int capacity, long long cost) {
    arcs_.push_back({from, to, capacity, cost});
    return static_cast<int>(arcs_.size()) - 1;
}

void MinCostFlow::addConvexArcs(int from, int to, const std::vector<long long>& costOf) {
    // Units whose steps cost the same share one arc: a plain track needs
    // three (below its minimum, within bounds, above its maximum).
    std::size_t k = 1;
    while (k < costOf.size()) {
        long long step = costOf[k] - costOf[k - 1];
        std::size_t end = k + 1;
        while (end < costOf.size() && costOf[end] - costOf[end - 1] == step) ++end;
        addArc(from, to, static_cast<int>(end - k), step);
        k = end;
    }
}

bool MinCostFlow::solve() {
    using Graph = lemon::StaticDigraph;
    using Simplex = lemon::NetworkSimplex<Graph, int, long long>;
    // The static graph wants its arcs listed by tail node; a stable
    // counting sort keeps the network, and so the answer, the same each run.
    const int nodeCount = static_cast<int>(supply_.size());
    std::vector<int> position(arcs_.size());
    Graph graph;
    {
        std::vector<int> firstOf(static_cast<std::size_t>(nodeCount) + 1, 0);
        for (const Arc& a : arcs_) ++firstOf[a.from + 1];
        for (int n = 0; n < nodeCount; ++n) firstOf[n + 1] += firstOf[n];
        std::vector<std::pair<int, int>> sorted(arcs_.size());
        for (std::size_t i = 0; i < arcs_.size(); ++i) {
            position[i] = firstOf[arcs_[i].from]++;
            sorted[position[i]] = {arcs_[i].from, arcs_[i].to};
        }
        graph.build(nodeCount, sorted.begin(), sorted.end());
    }

    Simplex simplex(graph);
    {
        Graph::NodeMap<int> supply(graph);
        for (int n = 0; n < nodeCount; ++n) supply[graph.node(n)] = supply_[n];
        Graph::ArcMap<int> capacity(graph);
        Graph::ArcMap<long long> cost(graph);
        for (std::size_t i = 0; i < arcs_.size(); ++i) {
            capacity[graph.arc(position[i])] = arcs_[i].capacity;
            cost[graph.arc(position[i])] = arcs_[i].cost;
        }
        simplex.upperMap(capacity).costMap(cost).supplyMap(supply);
    }
    // The simplex keeps its own copy of the network: on a camp of a million
    // campers the arc list is hundreds of megabytes better given back.
    std::vector<Arc>().swap(arcs_);
    if (simplex.run() != Simplex::OPTIMAL) return false;
    flow_.resize(position.size());
    for (std::size_t i = 0; i < position.size(); ++i)
        flow_[i] = simplex.flow(graph.arc(position[i]));
    totalCost_ = simplex.totalCost<long long>();
    potential_.resize(static_cast<std::size_t>(nodeCount));
    for (int n = 0; n < nodeCount; ++n) potential_[n] = simplex.potential(graph.node(n));
    return true;
}
