#ifndef MULVO_SORT_FINAL_SETTLEMENT_H
#define MULVO_SORT_FINAL_SETTLEMENT_H

#include <ostream>

#include "model/camp_tables.h"
#include "model/sort_figures.h"

// Reports the final counts, the remaining problems and the average Happy
// Number of the assignment reached, and returns the report's figures.
// After problems left by the sort rounds (sortedInRounds), it points to
// the best assignment. Changes nothing.
SortFigures giveUp(const CampTables& tables, std::ostream& window, bool sortedInRounds);

#endif
