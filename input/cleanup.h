#ifndef MULVO_INPUT_CLEANUP_H
#define MULVO_INPUT_CLEANUP_H

#include "model/camper.h"
#include "model/track.h"

// Trailing blanks off choices and track names; the mark off canceled names.
void deleteTrailingSpacesAndAsterisks(track* trackAs, track* trackBs, camper* campers,
                                      track* canceledTrackAs, track* canceledTrackBs);

// Lowers numberOfTrackA, numberOfTrackB, numberOfCampers and numberOfAdults
// past blank entries at the ends of their tables.
void endingBlanks(track* trackAs, track* trackBs, camper* campers, camper* adults);

// Reports each grid that held an empty line; returns their number (0 to 3).
int anyLinesBlank(camper* campers, track* trackAs, track* trackBs);

#endif
