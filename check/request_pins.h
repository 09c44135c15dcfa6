#ifndef MULVO_CHECK_REQUEST_PINS_H
#define MULVO_CHECK_REQUEST_PINS_H

#include <vector>

#include "check/requests_report.h"
#include "model/camp_requests.h"
#include "model/camp_tables.h"

// The pins that fit together, in grid order. Reports, with its line, each
// pin that gives a camper a second track in one time, or the track pinned
// in the other time, or a track a rule does not let the camper take; and
// the pin that takes a track past its maximum. The rules must be indexed.
std::vector<Pin> fitPins(const std::vector<Pin>& pins, const CampRequests& rules,
                         const CampTables& tables, const CampKeys& keys,
                         RequestsReport& report);

#endif
