#ifndef MULVO_INPUT_TRACK_LOADER_H
#define MULVO_INPUT_TRACK_LOADER_H

#include <ostream>

#include "input/grid_source.h"
#include "model/camp_tables.h"

// Fills the open and canceled Track A and Track B tables from the two track
// grids.
void loadTracks(const GridText& trackAGrid, const GridText& trackBGrid, CampTables& tables,
                std::ostream& window);

#endif
