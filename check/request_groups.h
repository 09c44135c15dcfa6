#ifndef MULVO_CHECK_REQUEST_GROUPS_H
#define MULVO_CHECK_REQUEST_GROUPS_H

#include "check/requests_report.h"
#include "model/camp_requests.h"
#include "model/camp_tables.h"

// The together and apart rows against each other and against the camp, row
// by row in grid order: an error for a pair that one row puts together and
// an earlier one keeps apart (or the other way round), and for a together
// row of more campers than the largest track they could all share takes; a
// warning for a together row whose campers share no track in a time, which
// can then never be kept there. A camper's tracks in a time are the choices
// that time runs and the only rules let him or her take, or the pin there.
// The requests must be indexed and their pins fitted.
void checkGroups(const CampRequests& requests, const CampTables& tables, const CampKeys& keys,
                 RequestsReport& report);

#endif
