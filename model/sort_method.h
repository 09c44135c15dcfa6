#ifndef MULVO_MODEL_SORT_METHOD_H
#define MULVO_MODEL_SORT_METHOD_H

// How the organiser asked the camp to be sorted: the rounds an organiser
// would make by hand, or the best assignment, which has the fewest unmet
// requirements and then the least total Happy Number.
enum class SortMethod { StandardRounds, BestTotal };

#endif
