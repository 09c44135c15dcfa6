#ifndef MULVO_OUTPUT_PRINTED_PAGES_H
#define MULVO_OUTPUT_PRINTED_PAGES_H

#include <string>

#include <xlsxwriter.h>

// Every printed page of the results workbook names its camp at the top (the
// participant grid's file name) and carries its number at the foot ("Page 3
// of 30"), so that a dropped pile of rosters goes back in order.
lxw_error setPageHeadings(lxw_worksheet* sheet, const std::string& participantGrid);

// The page header's text for that grid: its file name, centred, with the
// header's own mark "&" doubled; "" for no grid.
std::string pageHeader(const std::string& participantGrid);

#endif
