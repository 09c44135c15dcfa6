/*
 * Builds cost curves indexed by head count, for one track group or for a track shared by both
 * slots. The shared curve comes from taking both curves apart into steps, merging these and
 * summing them again.
 */
#include "solve/unmet_curves.h"

#include <algorithm>
#include <iterator>

namespace {

std::vector<long long> stepsOf(const std::vector<long long>& curve) {
    std::vector<long long> steps;
    for (std::size_t k = 1; k < curve.size(); ++k) steps.push_back(curve[k] - curve[k - 1]);
    return steps;
}

}  // namespace

std::vector<long long> unmetCurve(const TrackGroup& group, int upTo) {
    std::vector<long long> curve;
    curve.reserve(static_cast<std::size_t>(upTo) + 1);
    for (int count = 0; count <= upTo; ++count) curve.push_back(group.unmetAt(count));
    return curve;
}

std::vector<long long> sharedUnmetCurve(const TrackGroup& trackA, const TrackGroup& trackB,
                                        int upTo) {
    std::vector<long long> curveA = unmetCurve(trackA, upTo);
    std::vector<long long> curveB = unmetCurve(trackB, upTo);
    std::vector<long long> stepsA = stepsOf(curveA);
    std::vector<long long> stepsB = stepsOf(curveB);
    std::vector<long long> steps;
    // Merging needs both step lists in ascending order, which convex curves give. Curves 2,1,0 and
    // 1,0,0 have steps -1,-1 and -1,0; the merged -1,-1,-1,0 rebuilds 3,2,1, leaving the steps
    // past upTo unused.
    std::merge(stepsA.begin(), stepsA.end(), stepsB.begin(), stepsB.end(),
               std::back_inserter(steps));
    std::vector<long long> curve{curveA[0] + curveB[0]};
    for (int k = 0; k < upTo; ++k) curve.push_back(curve.back() + steps[k]);
    return curve;
}

std::vector<long long> scaled(std::vector<long long> curve, long long factor) {
    for (long long& value : curve) value *= factor;
    return curve;
}
