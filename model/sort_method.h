#ifndef MULVO_MODEL_SORT_METHOD_H
#define MULVO_MODEL_SORT_METHOD_H

// How the organiser asked the camp to be sorted: the rounds an organiser
// would make by hand, or one of the two optimal methods, which both have
// the fewest unmet requirements first. The best total then has the least
// total Happy Number; the fairest has the fewest 5th choices, then the
// fewest 4th, 3rd and 2nd choices, in that order.
enum class SortMethod { StandardRounds, BestTotal, Fairest };

#endif
