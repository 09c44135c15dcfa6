#ifndef MULVO_OUTPUT_CHOICES_GIVEN_TABLE_H
#define MULVO_OUTPUT_CHOICES_GIVEN_TABLE_H

#include "model/sort_figures.h"
#include "output/sheet_writer.h"

// The Summary's table of the choices given over both track times, as the
// report's "Choices given" line counts them, with a chart: after an optimal
// method only, and after the fairest with the best total's counts beside
// its own. The table stands beside the per-slot choice table, the chart
// below the sheet's two small charts.
void writeChoicesGivenTable(lxw_workbook* workbook, SheetWriter& cells,
                            const WorkbookFormats& formats, const SortFigures& figures,
                            const char* sheetName);

#endif
