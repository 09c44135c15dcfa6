#ifndef MULVO_SOLVE_ORIENTATION_FLOW_H
#define MULVO_SOLVE_ORIENTATION_FLOW_H

#include <vector>

#include "solve/assignment.h"
#include "solve/camp_options.h"
#include "solve/pair_flow.h"

// Decides for every camper which name of its pair is its Track A track,
// with the fewest unmet requirements the pairs allow. A name only one slot
// offers settles the camper; the rest are decided by a second, small flow
// in which each track offered in both slots pays for its split.
Assignment orientPairs(const CampOptions& camp, const std::vector<NamePair>& pairs);

#endif
