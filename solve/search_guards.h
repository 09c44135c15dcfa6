#ifndef MULVO_SOLVE_SEARCH_GUARDS_H
#define MULVO_SOLVE_SEARCH_GUARDS_H

#include <CbcEventHandler.hpp>
#include <ClpEventHandler.hpp>

#include "solve/solve_control.h"

// The simplex iterations of the LPs the exact program solves against the
// budget. Shared by all the copies CBC makes of the LP solver and its event
// handler; CBC's own count covers the LPs of its search that pass no event.
class WorkMeter {
public:
    explicit WorkMeter(const SolveControl& control) : control_(control) {}
    void countIteration() { ++iterations_; }
    // The iterations of the first LP and of CBC's search so far.
    long long done(long long searchIterations = 0) const;
    // Spent once the first LP's iterations and those of CBC's search reach
    // the budget, or at the caller's stop.
    bool spent(long long searchIterations = 0) const;
    void startSearch() { firstLpIterations_ = iterations_; }
    // An LP ended before its end may have cut off what it did not reach.
    void noteLpCutShort() { lpCutShort_ = true; }
    bool lpCutShort() const { return lpCutShort_; }

private:
    const SolveControl& control_;
    long long iterations_ = 0;
    long long firstLpIterations_ = 0;
    bool lpCutShort_ = false;
};

// Counts each simplex iteration and ends the LP once the work is spent or
// the caller asks to stop.
class LpGuard : public ClpEventHandler {
public:
    explicit LpGuard(WorkMeter& meter) : meter_(&meter) {}
    ClpEventHandler* clone() const override { return new LpGuard(*this); }
    int event(Event whichEvent) override;

private:
    WorkMeter* meter_;
};

// Ends the search as soon as an assignment as good as the flow's bound is
// found (nothing better exists), or once the work is spent.
class SearchGuard : public CbcEventHandler {
public:
    SearchGuard(double target, const WorkMeter& meter) : target_(target), meter_(&meter) {}
    CbcEventHandler* clone() const override { return new SearchGuard(*this); }
    CbcAction event(CbcEvent whichEvent) override;

private:
    double target_;
    const WorkMeter* meter_;
};

#endif
