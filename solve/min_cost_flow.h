#ifndef MULVO_SOLVE_MIN_COST_FLOW_H
#define MULVO_SOLVE_MIN_COST_FLOW_H

#include <vector>

// A min-cost flow network, built node by node and arc by arc, then solved
// once with LEMON's network simplex. Same network, same flow.
class MinCostFlow {
public:
    // Supply above 0 enters the network there, below 0 leaves it.
    int addNode(int supply);
    void addSupply(int node, int supply) { supply_[node] += supply; }
    int addArc(int from, int to, int capacity, long long cost);
    // Arcs whose cheapest k units cost costOf[k] - costOf[0] together, for
    // k up to costOf.size() - 1. costOf must be convex: its steps never
    // shrink, so the flow takes the cheap steps first.
    void addConvexArcs(int from, int to, const std::vector<long long>& costOf);

    // False when no flow meets every supply. Once only: the network is
    // given up to the solver.
    bool solve();
    int flowOn(int arc) const { return flow_[arc]; }
    long long totalCost() const { return totalCost_; }
    // A dual of the optimum: an arc from u to v with room costs at least
    // potentialOf(v) - potentialOf(u), and one with flow at most that.
    long long potentialOf(int node) const { return potential_[node]; }

private:
    struct Arc {
        int from, to, capacity;
        long long cost;
    };
    std::vector<int> supply_;
    std::vector<Arc> arcs_;
    std::vector<int> flow_;
    std::vector<long long> potential_;
    long long totalCost_ = 0;
};

#endif
