/*
 * Both guards ask one shared meter whether to go on, so a single budget spans the LPs and the
 * search.
 */
#include "solve/search_guards.h"

#include <algorithm>

#include <CbcModel.hpp>

// The two counts can overlap, so the larger is taken: 100 first, 130 by events and 50 from CBC
// give 150.
long long WorkMeter::done(long long searchIterations) const {
    return std::max(iterations_, firstLpIterations_ + searchIterations);
}

bool WorkMeter::spent(long long searchIterations) const {
    return done(searchIterations) >= control_.budget.simplexIterations || control_.stopped();
}

int LpGuard::event(Event whichEvent) {
    // Clp carries on at -1; 0 ends the LP.
    if (whichEvent != endOfIteration) return -1;
    meter_->countIteration();
    if (!meter_->spent()) return -1;
    meter_->noteLpCutShort();
    return 0;
}

CbcEventHandler::CbcAction SearchGuard::event(CbcEvent whichEvent) {
    if (meter_->spent(model_->getIterationCount())) return stop;
    bool found = whichEvent == solution || whichEvent == heuristicSolution;
    // The half absorbs rounding: at target 12, 12.3 stops, 13 does not.
    if (found && model_->getMinimizationObjValue() <= target_ + 0.5) return stop;
    return noAction;
}
