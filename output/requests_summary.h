#ifndef MULVO_OUTPUT_REQUESTS_SUMMARY_H
#define MULVO_OUTPUT_REQUESTS_SUMMARY_H

#include "model/requests_kept.h"
#include "output/sheet_writer.h"

// The Summary's small table of the requests kept, from the cell at row and
// column: the pins and the only rules, how many were asked for and how many
// the assignment keeps, as the final report counts them.
void writeRequestsTable(SheetWriter& cells, const WorkbookFormats& formats,
                        const RequestsKept& kept, lxw_row_t row, lxw_col_t column);

#endif
