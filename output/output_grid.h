#ifndef MULVO_OUTPUT_OUTPUT_GRID_H
#define MULVO_OUTPUT_OUTPUT_GRID_H

#include <ostream>
#include <string>

#include "model/camp_tables.h"

// Writes the output grid of the campers and adults to outputFile, replacing
// it only once the whole grid is safely on disk. Reports the outcome in the
// report buffer and returns whether the grid was written.
bool writeCampersToFile(const CampTables& tables, const std::string& outputFile,
                        std::ostream& window);

#endif
