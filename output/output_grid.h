#ifndef MULVO_OUTPUT_OUTPUT_GRID_H
#define MULVO_OUTPUT_OUTPUT_GRID_H

#include "model/camper.h"

// Writes the output grid to outputFile, replacing it only once the whole
// grid is safely on disk. Reports the outcome in the report buffer and
// returns whether the grid was written.
bool writeCampersToFile(camper* campers, camper* adults);

#endif
