#ifndef MULVO_INPUT_PARTICIPANT_LOADER_H
#define MULVO_INPUT_PARTICIPANT_LOADER_H

#include <ostream>

#include "input/grid_source.h"
#include "model/camp_tables.h"

// Fills campers 1..numberOfCampers and adults 1..numberOfAdults from the
// participant grid.
void loadCampers(const GridText& participantGrid, CampTables& tables, std::ostream& window);

#endif
