#include "solve/pair_flow.h"

#include "solve/pair_network.h"

namespace {

// From this many campers the pair flow settles campers first (see
// solvePairFlowSettlingFirst). Smaller camps solve the whole network,
// which takes well under a second there.
constexpr int kSettleFrom = 200000;
// A method of several stages solves the network once per stage, so
// settling pays from fewer campers (measured: a quarter of the whole
// network's time at 10,000 campers, a tenth at 100,000).
constexpr int kSettleStagesFrom = 10000;

}  // namespace

PairFlow solvePairFlow(const CampOptions& camp) {
    const int settleFrom = camp.stages > 1 ? kSettleStagesFrom : kSettleFrom;
    if (camp.camperCount() >= settleFrom) return solvePairFlowSettlingFirst(camp);
    const NameNodes names(camp);
    const long long weight = unmetWeight(camp);
    PairNetwork network = solveWholeNetwork(camp, names, weight);
    PairFlow result;
    result.networksSolved = 1;
    result.pairs = std::move(network.pairs);
    long long unmetAtNoCampers = 0;
    for (int n = 0; n < names.count(); ++n) unmetAtNoCampers += names.curveOf(n)[0];
    result.bound = network.cost;
    result.bound[0] += weight * unmetAtNoCampers;
    return result;
}
