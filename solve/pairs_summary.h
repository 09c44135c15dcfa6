#ifndef MULVO_SOLVE_PAIRS_SUMMARY_H
#define MULVO_SOLVE_PAIRS_SUMMARY_H

#include <string>

#include "solve/request_solve.h"

// The one report line of an optimal sort that weighed together and apart
// pairs, as solutionSummary's is without them: for the best total the
// Happy Number, the pairs not kept in a track time with their weight and
// the two together, proven or with the gap; for the fairest, after its
// choices, the fewest pairs not kept, proven or with the gap. Where the
// fairest's choices were not proven, the pairs were not weighed, and the
// line is fairestSummary's of the seed.
std::string pairsSummary(const CampOptions& camp, const CampSolution& seed,
                         const RequestSolution& solution);

#endif
