#include "solve/pair_flow.h"

#include "solve/pair_network.h"

namespace {

// From this many campers the pair flow settles campers first (see
// solvePairFlowSettlingFirst). Smaller camps solve the whole network,
// which takes well under a second there.
constexpr int kSettleFrom = 200000;

}  // namespace

PairFlow solvePairFlow(const CampOptions& camp) {
    if (camp.camperCount() >= kSettleFrom) return solvePairFlowSettlingFirst(camp);
    const NameNodes names(camp);
    const long long weight = unmetWeight(camp);
    PairNetwork network = solveWholeNetwork(camp, names, weight);
    PairFlow result;
    result.networksSolved = 1;
    result.pairs = std::move(network.pairs);
    long long unmetAtNoCampers = 0;
    for (int n = 0; n < names.count(); ++n) unmetAtNoCampers += names.curveOf(n)[0];
    result.bound = network.cost + weight * unmetAtNoCampers;
    return result;
}
