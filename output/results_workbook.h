#ifndef MULVO_OUTPUT_RESULTS_WORKBOOK_H
#define MULVO_OUTPUT_RESULTS_WORKBOOK_H

#include <string>

#include "model/camp_tables.h"
#include "model/sort_figures.h"
#include "output/atomic_file.h"

// The sort's results as one Excel workbook at destination: "Output grid"
// (the CSV grid's rows), "Track A rosters" and "Track B rosters" (a printed
// page per track), "Summary" (how well the sort went, with charts) and,
// with together or apart requests, "Requests" (each pair, kept or not). The
// workbook is made beside the destination and replaces it only once
// complete; on failure the destination is left as it was. Its printed
// pages are headed by the participant grid's file name.
WriteStatus writeResultsWorkbook(const CampTables& tables, const SortFigures& figures,
                                 const std::string& destination,
                                 const std::string& participantGrid);

// Whether a destination asks for the workbook: its name ends in ".xlsx", in
// any letter case.
bool namesResultsWorkbook(const std::string& destination);

#endif
