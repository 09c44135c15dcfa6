#ifndef MULVO_SOLVE_CAMPER_THREADS_H
#define MULVO_SOLVE_CAMPER_THREADS_H

#include <functional>

// Runs work(begin, end) over consecutive ranges that cover 0 .. count, on
// as many threads as the machine offers (a few at most, none past the
// caller's for small counts). The work must write only what belongs to its
// own range, so the result is the same whatever the thread count.
void forCampersInParallel(int count, const std::function<void(int begin, int end)>& work);

#endif
