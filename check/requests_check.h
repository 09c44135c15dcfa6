#ifndef MULVO_CHECK_REQUESTS_CHECK_H
#define MULVO_CHECK_REQUESTS_CHECK_H

#include <ostream>

#include "input/grid_source.h"
#include "model/camp_tables.h"

// The requests grid's section of the data check, after the cancellation
// advice: every finding with its line, errors and warnings, or an all-clear
// line. Leaves what the sort is to keep in tables.requests and returns the
// number of errors; warnings let the check pass.
int checkRequests(const GridText& requestsGrid, CampTables& tables, std::ostream& window);

#endif
