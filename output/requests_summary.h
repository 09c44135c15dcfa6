#ifndef MULVO_OUTPUT_REQUESTS_SUMMARY_H
#define MULVO_OUTPUT_REQUESTS_SUMMARY_H

#include "model/sort_figures.h"
#include "output/sheet_writer.h"

// The Summary's small table of the requests kept, from the cell at row and
// column: the pins and the only rules, how many were asked for and how many
// the assignment keeps, as the final report counts them; with together or
// apart rows, their pairs too, over both track times.
void writeRequestsTable(SheetWriter& cells, const WorkbookFormats& formats,
                        const SortFigures& figures, lxw_row_t row, lxw_col_t column);

#endif
