#ifndef MULVO_OUTPUT_REQUESTS_SHEET_H
#define MULVO_OUTPUT_REQUESTS_SHEET_H

#include <string>

#include "model/camp_tables.h"
#include "output/sheet_writer.h"

// The sheet's name.
inline constexpr const char* kRequestsSheetName = "Requests";

// The "Requests" sheet of a camp with together or apart rows: for each
// row of the requests grid, in grid order, one row per pair of its campers
// with the row's line and kind, the two campers, and whether the
// assignment keeps the pair in Track A and in Track B, as the final report
// counts them. Returns whether every cell was taken.
bool writeRequestsSheet(lxw_worksheet* sheet, const WorkbookFormats& formats,
                        const CampTables& tables, const std::string& participantGrid);

#endif
