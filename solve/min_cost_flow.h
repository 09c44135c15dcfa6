#ifndef MULVO_SOLVE_MIN_COST_FLOW_H
#define MULVO_SOLVE_MIN_COST_FLOW_H

#include <vector>

// A min-cost flow network, built node by node and arc by arc, then solved
// once with LEMON's network simplex. Same network, same flow.
//
// Its costs may come in stages (a method's, see kMaxStages): each arc costs
// in one stage only, and the flow is the cheapest in the first stage, then,
// of the flows as cheap there, the cheapest in the second, and so on. Each
// stage is a network of small costs of its own, so no weight need cover
// every later stage's costs together.
class MinCostFlow {
public:
    explicit MinCostFlow(int stages = 1) : stages_(stages) {}

    // Supply above 0 enters the network there, below 0 leaves it.
    int addNode(int supply);
    void addSupply(int node, int supply) { supply_[node] += supply; }
    // Each unit on the arc costs `cost` in that stage, nothing in the others.
    int addArc(int from, int to, int capacity, long long cost, int stage = 0);
    // Arcs whose cheapest k units cost costOf[k] - costOf[0] together in the
    // first stage, for k up to costOf.size() - 1. costOf must be convex: its
    // steps never shrink, so the flow takes the cheap steps first.
    void addConvexArcs(int from, int to, const std::vector<long long>& costOf);

    // False when no flow meets every supply. Once only: the network is
    // given up to the solver.
    bool solve();
    int flowOn(int arc) const { return flow_[arc]; }
    long long totalCost(int stage = 0) const { return totalCost_[stage]; }
    // A dual of a stage's optimum: an arc from u to v that the earlier
    // stages left free, with room, costs at least potentialOf(v) -
    // potentialOf(u) in the stage, and one with flow at most that.
    long long potentialOf(int node, int stage = 0) const { return potential_[stage][node]; }

private:
    struct Arc {
        int from, to, capacity;
        int stage;
        long long cost;
    };
    int stages_;
    std::vector<int> supply_;
    std::vector<Arc> arcs_;
    std::vector<int> flow_;
    std::vector<std::vector<long long>> potential_;
    std::vector<long long> totalCost_;
};

#endif
