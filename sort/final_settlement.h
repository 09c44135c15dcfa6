#ifndef MULVO_SORT_FINAL_SETTLEMENT_H
#define MULVO_SORT_FINAL_SETTLEMENT_H

#include <ostream>

#include "model/camp_tables.h"

// Reports the final counts, the remaining problems and the average Happy
// Number of the assignment reached. Changes nothing.
void giveUp(const CampTables& tables, std::ostream& window);

#endif
