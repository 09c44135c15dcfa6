#ifndef MULVO_SOLVE_PAIR_FLOW_H
#define MULVO_SOLVE_PAIR_FLOW_H

#include <vector>

#include "solve/assignment.h"
#include "solve/camp_options.h"

class NameNodes;

// The two names a camper holds, the slots not yet decided: indices into its
// name options, kNoTrack for a slot left without a track.
struct NamePair {
    int first = kNoTrack;
    int second = kNoTrack;
};

struct PairFlow {
    std::vector<NamePair> pairs;
    // No assignment scores below this, stage by stage (unmet weighted as
    // unmetWeight): a stage's figure bounds the assignments that tie the
    // earlier ones.
    StagedCost bound{};
    // How many networks it took: settling first and grouping campers may
    // need more than one.
    int networksSolved = 0;
};

// One min-cost flow over both slots at once. Each camper sends two units,
// one per slot, each to a different name; at most one goes to a name only
// Track A offers and at most one to a name only Track B offers. A track
// offered in both slots is one node whose cost is the best split of its
// campers between the two slots, so the flow may ask for a split that the
// campers' other tracks do not allow: its cost is a bound, reached exactly
// when orientPairs finds such a split. The method's stages are solved one
// after another on that one network (MinCostFlow).
// From 200,000 campers (10,000 for a method of several stages) this is
// solvePairFlowSettlingFirst.
PairFlow solvePairFlow(const CampOptions& camp);

// The same optimum, by a smaller network: in a big camp most campers keep
// their two best names, so those whose first-choice pair holds no crowded
// name, and whose next choice is no short one, at the head counts
// first-choice pairs give, are settled there, and their units enter the
// network at their names. The network's prices then prove each settled
// pair a cheapest one in every stage, or the campers they do not are freed
// and the smaller network solved again. Where the network of the others
// would be big (skewed demand: popular tracks that many want and few
// take), this is solvePairFlowByGroups. Ties may be broken otherwise than
// by the whole network.
PairFlow solvePairFlowSettlingFirst(const CampOptions& camp);

// The same optimum, by a network that grows with what is contested rather
// than with the campers: campers whose kept options are alike are one node
// with their count, and names no camper contests stand together. The
// prices of that network then prove the pairs optimal for the whole
// problem, or show which names and campers it must tell apart next time.
// Ties may be broken otherwise than by the whole network. The first prices
// come from the whole network of about sampleCampers campers (tests take
// few, to see the later networks at work).
PairFlow solvePairFlowByGroups(const CampOptions& camp, int sampleCampers = 20000);
// The same, for a caller that has the camp's name nodes already.
PairFlow solvePairFlowByGroups(const CampOptions& camp, const NameNodes& names,
                               int sampleCampers = 20000);

#endif
