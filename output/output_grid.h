#ifndef MULVO_OUTPUT_OUTPUT_GRID_H
#define MULVO_OUTPUT_OUTPUT_GRID_H

#include <ostream>
#include <string>

#include "model/camp_tables.h"
#include "output/atomic_file.h"

// Writes the output grid of the campers and adults to outputFile, replacing
// it only once the whole grid is safely on disk. Reports the outcome in the
// report buffer and returns it, with what failed.
WriteStatus writeCampersToFile(const CampTables& tables, const std::string& outputFile,
                               std::ostream& window);

// The report's line for the outcome of writing the sort's output, whatever
// its format: "Done writing." or the failure line.
void reportOutputWritten(bool written, std::ostream& window);

#endif
