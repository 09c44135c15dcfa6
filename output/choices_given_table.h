#ifndef MULVO_OUTPUT_CHOICES_GIVEN_TABLE_H
#define MULVO_OUTPUT_CHOICES_GIVEN_TABLE_H

#include "model/sort_figures.h"
#include "output/sheet_writer.h"

// The Summary's table of the choices given over both track times, as the
// report's "Choices given" line counts them: after an optimal method only,
// and after the fairest with the best total's counts beside its own. From
// the cell at row and column: the labels, then a column per method. Returns
// its last column, or -1 when there is no table.
int writeChoicesGivenTable(SheetWriter& cells, const WorkbookFormats& formats,
                           const SortFigures& figures, lxw_row_t row, lxw_col_t column);

#endif
