#ifndef MULVO_SORT_TALLIES_H
#define MULVO_SORT_TALLIES_H

#include <string>

#include "model/camper.h"
#include "model/track.h"

// Recounts every Track A and Track B current count from the campers.
void tracksUpdate(camper* campers, track* trackAs, track* trackBs);

// Moves one camper's place in slot "A" or "B" from one track to another.
void tracksMove(std::string slot, std::string from, std::string to, track* tracks);

// How many campers the named track can lose before it falls under its
// minimum; 1 for a name that is no track of the slot.
int checkRemovalBuffer(std::string name, std::string slot, track* tracks);

// How many campers the named track can take before it exceeds its maximum;
// 0 for a name that is no track of the slot.
int checkAdditionBuffer(std::string name, std::string slot, track* tracks);

#endif
