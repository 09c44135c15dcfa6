#include "output/requests_summary.h"

namespace {

// Right of the figures, above the choice table.
const lxw_row_t kTableRow = 0;
const lxw_col_t kTableColumn = 3;

void keptRow(SheetWriter& cells, lxw_row_t row, const char* requests, int kept, int asked) {
    cells.text(row, kTableColumn, requests);
    cells.number(row, kTableColumn + 1, kept);
    cells.number(row, kTableColumn + 2, asked);
}

}  // namespace

void writeRequestsTable(SheetWriter& cells, const WorkbookFormats& formats,
                        const RequestsKept& kept) {
    lxw_col_t column = kTableColumn;
    for (const char* title : {"Requests", "Kept", "Asked"}) {
        cells.text(kTableRow, column++, title, formats.header);
    }
    keptRow(cells, kTableRow + 1, "Pins", kept.pinsKept, kept.pins);
    keptRow(cells, kTableRow + 2, "Only rules", kept.rulesKept, kept.rules);
}
