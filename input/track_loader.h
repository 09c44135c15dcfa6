#ifndef MULVO_INPUT_TRACK_LOADER_H
#define MULVO_INPUT_TRACK_LOADER_H

#include "model/camper.h"
#include "model/track.h"

// Fills the open and canceled Track A and Track B tables from the two track
// grids. The camper table is not used.
void loadTracks(camper* campers, track* trackAs, track* trackBs,
                track* canceledTrackAs, track* canceledTrackBs);

#endif
