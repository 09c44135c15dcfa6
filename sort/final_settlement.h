#ifndef MULVO_SORT_FINAL_SETTLEMENT_H
#define MULVO_SORT_FINAL_SETTLEMENT_H

#include <ostream>

#include "model/camp_tables.h"
#include "model/sort_figures.h"
#include "model/sort_method.h"

// Reports the final counts, the remaining problems and the average Happy
// Number of the assignment reached (after an optimal method, also the
// choices given, a line the sort rounds never had; with requests, how many
// were kept), and returns the report's figures. After problems left by the
// sort rounds, it points to the best assignment. Changes nothing.
SortFigures giveUp(const CampTables& tables, std::ostream& window,
                   SortMethod method = SortMethod::StandardRounds);

#endif
