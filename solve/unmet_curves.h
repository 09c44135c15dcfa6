#ifndef MULVO_SOLVE_UNMET_CURVES_H
#define MULVO_SOLVE_UNMET_CURVES_H

#include <vector>

#include "solve/camp_options.h"

// Unmet requirements of a track group at each head count 0 to upTo. The
// curve is convex: every further camper helps at most as much as the last.
std::vector<long long> unmetCurve(const TrackGroup& group, int upTo);

// The fewest unmet requirements of a track offered in both slots when
// 0 to upTo campers hold it in one slot or the other, over every split of
// them between the slots: the two curves' steps, merged cheapest first.
std::vector<long long> sharedUnmetCurve(const TrackGroup& trackA, const TrackGroup& trackB,
                                        int upTo);

std::vector<long long> scaled(std::vector<long long> curve, long long factor);

#endif
