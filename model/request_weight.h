#ifndef MULVO_MODEL_REQUEST_WEIGHT_H
#define MULVO_MODEL_REQUEST_WEIGHT_H

// What keeping one together or apart pair in one track time is worth to
// the best assignment, in places down a camper's list: by default being
// with a friend is worth two places. The organiser may set it from 0 (the
// best assignment does not weigh the pairs) to 20.
inline constexpr int kDefaultRequestWeight = 2;
inline constexpr int kMostRequestWeight = 20;

#endif
