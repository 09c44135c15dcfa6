#ifndef MULVO_INPUT_PARTICIPANT_LOADER_H
#define MULVO_INPUT_PARTICIPANT_LOADER_H

#include "model/camper.h"
#include "model/track.h"

// Fills campers 1..numberOfCampers and adults 1..numberOfAdults from the
// participant grid. The track tables are not used.
void loadCampers(camper* campers, camper* adults, track* trackAs, track* trackBs);

#endif
