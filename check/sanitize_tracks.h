#ifndef MULVO_CHECK_SANITIZE_TRACKS_H
#define MULVO_CHECK_SANITIZE_TRACKS_H

#include "model/camper.h"
#include "model/track.h"

// The data check: count report, capacity check, choice validation and
// cancellation advice, then a recount. Returns the number of problems that
// make a sort impossible.
int sanitizeTracks(camper* campers, track* trackAs, track* trackBs,
                   track* canceledTrackAs, track* canceledTrackBs);

#endif
