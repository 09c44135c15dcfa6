#ifndef MULVO_SOLVE_PAIR_SEARCH_H
#define MULVO_SOLVE_PAIR_SEARCH_H

#include "solve/request_program.h"
#include "solve/solve_control.h"

// The best assignment found so far for the pairs' objective (the best
// total's one figure, or the fairest's pairs with its stages held), and
// the bound proven for the whole camp.
struct PairSearchResult {
    Assignment best;
    long long figure = 0;
    long long bound = 0;
};

// From `start` (the setting's seed, or better): the program over the
// campers of the pairs, every other camper holding the seed's tracks.
// Its LP's row prices price every fixed camper's other assignments: one
// that any of them makes cheaper is freed and the program solved again,
// so that the LP's optimum is the whole camp's. The campers the LP holds
// whole are then held so and the few others searched (a repair), and
// unless that reaches the LP's optimum, the whole program is searched from
// the best found; fixed campers whose cheapest move could still beat it
// are freed for another round. Within the control's budget.
PairSearchResult searchPairs(const RequestSetting& setting, PairSearchResult start,
                             const SolveControl& control);

#endif
