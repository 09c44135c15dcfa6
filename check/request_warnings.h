#ifndef MULVO_CHECK_REQUEST_WARNINGS_H
#define MULVO_CHECK_REQUEST_WARNINGS_H

#include "check/requests_report.h"
#include "model/camp_requests.h"
#include "model/camp_tables.h"

// What the requests allow but the organiser should know, as warnings that
// let the check pass: a rule no camper meets; a ruled track that fewer
// campers may take than its minimum; a camper whom the rules bar from every
// choice in a time where no pin places him or her. The requests must be
// indexed.
void warnAboutRequests(const CampRequests& requests, const CampTables& tables,
                       const CampKeys& keys, RequestsReport& report);

#endif
