#ifndef MULVO_SORT_FINAL_SETTLEMENT_H
#define MULVO_SORT_FINAL_SETTLEMENT_H

#include "model/camper.h"
#include "model/track.h"

// Reports the final counts, the remaining problems and the average Happy
// Number of the assignment reached. Changes nothing.
void giveUp(camper* campers, track* trackAs, track* trackBs);

#endif
