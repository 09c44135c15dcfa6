#ifndef MULVO_OUTPUT_OUTPUT_GRID_SHEET_H
#define MULVO_OUTPUT_OUTPUT_GRID_SHEET_H

#include "model/camp_tables.h"
#include "output/sheet_writer.h"

// The "Output grid" sheet: the CSV grid's rows, one cell per field, the
// Happy Number a number and every other cell text. Returns whether every
// cell was taken.
bool writeOutputGridSheet(lxw_worksheet* sheet, const WorkbookFormats& formats,
                          const CampTables& tables);

#endif
