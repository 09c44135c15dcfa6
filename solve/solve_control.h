#ifndef MULVO_SOLVE_SOLVE_CONTROL_H
#define MULVO_SOLVE_SOLVE_CONTROL_H

#include <atomic>

// How much work the exact program may spend proving its best assignment,
// counted in simplex iterations and search nodes rather than seconds, so
// that the same grids give the same answer on every machine and under any
// load. The defaults are about a minute each on the development machine:
// some 35,000 iterations a second on a 10,000-camper camp's LPs, and about
// a millisecond a node on a camp of a few hundred.
struct WorkBudget {
    long long simplexIterations = 2000000;
    int searchNodes = 50000;
};

// What the caller may say about a solve: its budget, and a flag (owned by
// the caller, say the window's Stop button) that ends the search at once,
// keeping the best assignment found so far.
struct SolveControl {
    WorkBudget budget;
    const std::atomic<bool>* stopRequested = nullptr;

    bool stopped() const { return stopRequested && stopRequested->load(std::memory_order_relaxed); }
};

#endif
