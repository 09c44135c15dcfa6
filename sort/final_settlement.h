#ifndef MULVO_SORT_FINAL_SETTLEMENT_H
#define MULVO_SORT_FINAL_SETTLEMENT_H

#include <optional>
#include <ostream>

#include "model/camp_tables.h"
#include "model/requests_price.h"
#include "model/sort_figures.h"
#include "model/sort_method.h"

// Reports the final counts, the remaining problems and the average Happy
// Number of the assignment reached (after an optimal method, also the
// choices given, a line the sort rounds never had; with requests, how many
// were kept, and with together or apart rows what keeping them cost the
// optimal method, its `price`), and returns the report's figures. After
// problems left by the sort rounds, it points to the best assignment.
// Changes nothing.
SortFigures giveUp(const CampTables& tables, std::ostream& window,
                   SortMethod method = SortMethod::StandardRounds,
                   const std::optional<RequestsPrice>& price = std::nullopt);

#endif
