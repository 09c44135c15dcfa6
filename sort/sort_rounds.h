#ifndef MULVO_SORT_SORT_ROUNDS_H
#define MULVO_SORT_SORT_ROUNDS_H

#include "model/camper.h"
#include "model/track.h"

// One round of fill, relief and separation passes in one slot.
void sortTrackA(camper* campers, track* trackAs, track* trackBs);
void sortTrackB(camper* campers, track* trackAs, track* trackBs);

#endif
