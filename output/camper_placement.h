#ifndef MULVO_OUTPUT_CAMPER_PLACEMENT_H
#define MULVO_OUTPUT_CAMPER_PLACEMENT_H

#include <vector>

#include "model/camp_tables.h"

enum class Slot { A, B };

// Where the sort left one camper in one slot.
struct Placement {
    // The first open track of the slot whose name its assigned track names,
    // or 0 when none does ("blank", a canceled track, a track of the other
    // slot).
    int entry = 0;
    // Which of its five choices that track is, 1 to 5; 0 for none (and
    // always 0 without an entry).
    int choice = 0;
};

// One placement per camper of the slot, indexed like the camper table
// (entry 0 unused).
std::vector<Placement> placeCampers(const CampTables& tables, Slot slot);

// The slot's track table and its number of entries.
const track* slotTracks(const CampTables& tables, Slot slot);
int slotTrackCount(const CampTables& tables, Slot slot);

#endif
