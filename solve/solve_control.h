#ifndef MULVO_SOLVE_SOLVE_CONTROL_H
#define MULVO_SOLVE_SOLVE_CONTROL_H

#include <atomic>

// How much work the exact program may spend proving its best assignment,
// counted in simplex iterations and search nodes rather than seconds, so
// that the same grids give the same answer on every machine and under any
// load. The default takes about a minute on the development machine.
struct WorkBudget {
    long long simplexIterations = 3000000;
    int searchNodes = 200000;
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
