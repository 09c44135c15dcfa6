#include "solve/min_cost_flow.h"

#include <utility>

#include <lemon/cost_scaling.h>
#include <lemon/network_simplex.h>
#include <lemon/static_graph.h>

namespace {

using Graph = lemon::StaticDigraph;
using Simplex = lemon::NetworkSimplex<Graph, int, long long>;
using Scaling = lemon::CostScaling<Graph, int, long long>;

// The static graph wants its arcs listed by tail node; a stable counting
// sort keeps the network, and so the answer, the same each run. Returns
// where each arc went.
std::vector<int> buildGraph(Graph& graph, int nodeCount,
                            const std::vector<std::pair<int, int>>& arcs) {
    std::vector<int> position(arcs.size());
    std::vector<int> firstOf(static_cast<std::size_t>(nodeCount) + 1, 0);
    for (const auto& a : arcs) ++firstOf[a.first + 1];
    for (int n = 0; n < nodeCount; ++n) firstOf[n + 1] += firstOf[n];
    std::vector<std::pair<int, int>> sorted(arcs.size());
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        position[i] = firstOf[arcs[i].first]++;
        sorted[position[i]] = arcs[i];
    }
    graph.build(nodeCount, sorted.begin(), sorted.end());
    return position;
}

template <typename Solver>
void readPotentials(const Graph& graph, const Solver& solver, std::vector<long long>& potential) {
    potential.resize(static_cast<std::size_t>(graph.nodeNum()));
    for (int n = 0; n < graph.nodeNum(); ++n) potential[n] = solver.potential(graph.node(n));
}

// From this many arcs a later stage is solved as a circulation around the
// flow at hand (LaterStages::solveAround). Smaller networks, as every camp
// under 500 campers has, keep the flows they always had.
constexpr std::size_t kAroundFlowFrom = 10000;

// The stages after the first, one after another. Every optimal flow of a
// stage keeps the complementary slackness of any optimal dual of it: an arc
// whose reduced cost is above 0 carries nothing, one whose reduced cost is
// below 0 is full. Fixing those arcs so leaves exactly the flows as cheap
// in that stage, among which the next stage picks with its own costs, on
// the arcs still free.
class LaterStages {
public:
    struct Arc {
        int from, to;
        int lower, upper, flow;
        int stage;
        long long cost;
        long long costIn(int s) const { return s == stage ? cost : 0; }
    };

    LaterStages(std::vector<int> supply, std::vector<Arc> arcs)
        : supply_(std::move(supply)), arcs_(std::move(arcs)),
          aroundFlow_(arcs_.size() >= kAroundFlowFrom) {}

    void fixBy(int stage, const std::vector<long long>& potential) {
        for (Arc& a : arcs_) {
            if (a.lower == a.upper) continue;
            long long reduced = a.costIn(stage) + potential[a.from] - potential[a.to];
            if (reduced > 0) a.upper = a.lower;
            if (reduced < 0) a.lower = a.upper;
        }
    }

    // False when no flow meets every supply, which the flow of the stage
    // before rules out. The small costs of a later stage suit cost scaling,
    // measured several times faster here than the network simplex.
    bool solve(int stage, std::vector<long long>& potential) {
        const int nodeCount = static_cast<int>(supply_.size());
        potential.assign(static_cast<std::size_t>(nodeCount), 0);
        if (aroundFlow_) return solveAround(stage, potential);
        std::vector<int> supply = supply_;
        std::vector<std::pair<int, int>> ends;
        std::vector<std::size_t> free;
        bool anyCost = false;
        for (std::size_t i = 0; i < arcs_.size(); ++i) {
            const Arc& a = arcs_[i];
            if (a.lower == a.upper) {  // its flow enters and leaves as supply
                supply[a.from] -= a.lower;
                supply[a.to] += a.lower;
                continue;
            }
            ends.push_back({a.from, a.to});
            free.push_back(i);
            anyCost = anyCost || a.costIn(stage) != 0;
        }
        // Where the free arcs cost nothing, the flow is already as cheap as
        // any, and potentials of 0 prove it.
        if (!anyCost) return true;
        Graph graph;
        std::vector<int> position = buildGraph(graph, nodeCount, ends);
        Scaling scaling(graph);
        {
            Graph::NodeMap<int> supplies(graph);
            for (int n = 0; n < nodeCount; ++n) supplies[graph.node(n)] = supply[n];
            Graph::ArcMap<int> lower(graph), upper(graph);
            Graph::ArcMap<long long> cost(graph);
            for (std::size_t k = 0; k < free.size(); ++k) {
                const Arc& a = arcs_[free[k]];
                const Graph::Arc arc = graph.arc(position[k]);
                lower[arc] = a.lower;
                upper[arc] = a.upper;
                cost[arc] = a.costIn(stage);
            }
            scaling.lowerMap(lower).upperMap(upper).costMap(cost).supplyMap(supplies);
        }
        if (scaling.run() != Scaling::OPTIMAL) return false;
        for (std::size_t k = 0; k < free.size(); ++k) {
            arcs_[free[k]].flow = scaling.flow(graph.arc(position[k]));
        }
        readPotentials(graph, scaling, potential);
        return true;
    }

    const std::vector<Arc>& arcs() const { return arcs_; }

private:
    // The stage as a circulation around the flow at hand: a free arc may
    // carry up to its room more at its cost, and its reverse take back what
    // it carries at as much less. Nothing needs to move for a feasible flow,
    // so cost scaling skips the circulation it otherwise first solves for
    // one, which took most of a later stage's time on big networks
    // (measured on the grouped pair flow of a million campers: 10 s to 1 s
    // for the three later stages of 90,000 nodes). Its potentials hold for
    // the arcs as they are.
    bool solveAround(int stage, std::vector<long long>& potential) {
        std::vector<std::pair<int, int>> ends;
        std::vector<Residual> residuals;
        bool anyCost = false;
        for (std::size_t i = 0; i < arcs_.size(); ++i) {
            const Arc& a = arcs_[i];
            if (a.lower == a.upper) continue;
            anyCost = anyCost || a.costIn(stage) != 0;
            if (a.upper > a.flow) {
                ends.push_back({a.from, a.to});
                residuals.push_back({i, 1, a.upper - a.flow, a.costIn(stage)});
            }
            if (a.flow > a.lower) {
                ends.push_back({a.to, a.from});
                residuals.push_back({i, -1, a.flow - a.lower, -a.costIn(stage)});
            }
        }
        if (!anyCost) return true;  // as cheap as any, as solve() says
        Graph graph;
        std::vector<int> position = buildGraph(graph, static_cast<int>(supply_.size()), ends);
        Scaling scaling(graph);
        {
            Graph::NodeMap<int> noSupply(graph, 0);
            Graph::ArcMap<int> upper(graph);
            Graph::ArcMap<long long> cost(graph);
            for (std::size_t k = 0; k < residuals.size(); ++k) {
                const Graph::Arc arc = graph.arc(position[k]);
                upper[arc] = residuals[k].room;
                cost[arc] = residuals[k].cost;
            }
            scaling.upperMap(upper).costMap(cost).supplyMap(noSupply);
        }
        if (scaling.run() != Scaling::OPTIMAL) return false;
        for (std::size_t k = 0; k < residuals.size(); ++k) {
            arcs_[residuals[k].arc].flow +=
                residuals[k].direction * scaling.flow(graph.arc(position[k]));
        }
        readPotentials(graph, scaling, potential);
        return true;
    }

    // One way a free arc's flow may change: `direction` 1 more, -1 less.
    struct Residual {
        std::size_t arc;
        int direction;
        int room;
        long long cost;
    };

    std::vector<int> supply_;
    std::vector<Arc> arcs_;
    bool aroundFlow_;
};

}  // namespace

int MinCostFlow::addNode(int supply) {
    supply_.push_back(supply);
    return static_cast<int>(supply_.size()) - 1;
}

int MinCostFlow::addArc(int from, int to, int capacity, long long cost, int stage) {
    arcs_.push_back({from, to, capacity, stage, cost});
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
    const int nodeCount = static_cast<int>(supply_.size());
    Graph graph;
    std::vector<int> position;
    {
        std::vector<std::pair<int, int>> ends;
        ends.reserve(arcs_.size());
        for (const Arc& a : arcs_) ends.push_back({a.from, a.to});
        position = buildGraph(graph, nodeCount, ends);
    }
    potential_.assign(static_cast<std::size_t>(stages_), {});
    totalCost_.assign(static_cast<std::size_t>(stages_), 0);
    flow_.resize(position.size());
    {
        Simplex simplex(graph);
        {
            Graph::NodeMap<int> supply(graph);
            for (int n = 0; n < nodeCount; ++n) supply[graph.node(n)] = supply_[n];
            Graph::ArcMap<int> capacity(graph);
            Graph::ArcMap<long long> cost(graph);
            for (std::size_t i = 0; i < arcs_.size(); ++i) {
                capacity[graph.arc(position[i])] = arcs_[i].capacity;
                cost[graph.arc(position[i])] = arcs_[i].stage == 0 ? arcs_[i].cost : 0;
            }
            simplex.upperMap(capacity).costMap(cost).supplyMap(supply);
        }
        // The simplex keeps its own copy of the network: on a camp of a
        // million campers the arc list is hundreds of megabytes better given
        // back, unless later stages need it.
        if (stages_ == 1) std::vector<Arc>().swap(arcs_);
        if (simplex.run() != Simplex::OPTIMAL) return false;
        totalCost_[0] = simplex.totalCost<long long>();
        readPotentials(graph, simplex, potential_[0]);
        for (std::size_t i = 0; i < position.size(); ++i)
            flow_[i] = simplex.flow(graph.arc(position[i]));
    }
    if (stages_ == 1) return true;

    std::vector<LaterStages::Arc> arcs;
    arcs.reserve(arcs_.size());
    for (std::size_t i = 0; i < arcs_.size(); ++i) {
        const Arc& a = arcs_[i];
        arcs.push_back({a.from, a.to, 0, a.capacity, flow_[i], a.stage, a.cost});
    }
    std::vector<Arc>().swap(arcs_);
    LaterStages later(supply_, std::move(arcs));
    for (int stage = 1; stage < stages_; ++stage) {
        later.fixBy(stage - 1, potential_[stage - 1]);
        if (!later.solve(stage, potential_[stage])) return false;
    }
    totalCost_[0] = 0;
    for (std::size_t i = 0; i < later.arcs().size(); ++i) {
        const LaterStages::Arc& a = later.arcs()[i];
        flow_[i] = a.flow;
        for (int stage = 0; stage < stages_; ++stage) totalCost_[stage] += a.costIn(stage) * a.flow;
    }
    return true;
}
