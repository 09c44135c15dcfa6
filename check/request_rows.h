#ifndef MULVO_CHECK_REQUEST_ROWS_H
#define MULVO_CHECK_REQUEST_ROWS_H

#include <vector>

#include "check/participant_names.h"
#include "check/requests_report.h"
#include "input/grid_source.h"
#include "input/requests_grid.h"
#include "model/camp_requests.h"
#include "model/camp_tables.h"

// What the rows ask for, each row checked on its own: its kind, its cells,
// its campers, times and tracks. A row with a finding adds nothing.
struct RowRequests {
    std::vector<Pin> pins;
    std::vector<OnlyRule> rules;
    int onlyRows = 0;
    std::vector<CamperGroup> groups;
};

// Reports each row's first problem, with its line. The grid gives the
// lines whose workbook cells held a comma or a line break.
RowRequests readRowRequests(const std::vector<RequestRow>& rows, const GridText& grid,
                            const CampTables& tables, const CampKeys& keys,
                            ParticipantNames& names, RequestsReport& report);

#endif
