#ifndef MULVO_OUTPUT_SORT_OUTPUT_H
#define MULVO_OUTPUT_SORT_OUTPUT_H

#include <ostream>
#include <string>

#include "model/camp_tables.h"
#include "model/sort_figures.h"
#include "output/atomic_file.h"

// Writes what a sort run leaves behind at outputFile: the results workbook
// when its name ends in ".xlsx" (any letter case), the CSV output grid
// otherwise. Reports the outcome in the report buffer with the same line
// either way, and returns how the write ended. The workbook's pages name
// the participant grid.
WriteStatus writeSortOutput(const CampTables& tables, const SortFigures& figures,
                            const std::string& outputFile, const std::string& participantGrid,
                            std::ostream& window);

#endif
