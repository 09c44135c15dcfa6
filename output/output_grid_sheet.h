#ifndef MULVO_OUTPUT_OUTPUT_GRID_SHEET_H
#define MULVO_OUTPUT_OUTPUT_GRID_SHEET_H

#include <string>

#include "model/camp_tables.h"
#include "output/sheet_writer.h"

// The "Output grid" sheet: the CSV grid's rows, one cell per field, each
// showing exactly what the CSV grid holds. The Happy Number is a number, and
// so is a grade written as a plain whole number ("7"), so that the sheet
// sorts by grade; every other cell is text ("007" stays "007"). It prints
// landscape, one page wide, with the column titles on every page. Returns
// whether every cell was taken.
bool writeOutputGridSheet(lxw_worksheet* sheet, const WorkbookFormats& formats,
                          const CampTables& tables, const std::string& participantGrid);

#endif
