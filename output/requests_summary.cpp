#include "output/requests_summary.h"

namespace {

void keptRow(SheetWriter& cells, lxw_row_t row, lxw_col_t column, const char* requests,
             int kept, int asked) {
    cells.text(row, column, requests);
    cells.number(row, column + 1, kept);
    cells.number(row, column + 2, asked);
}

}  // namespace

void writeRequestsTable(SheetWriter& cells, const WorkbookFormats& formats,
                        const RequestsKept& kept, lxw_row_t row, lxw_col_t column) {
    lxw_col_t title = column;
    for (const char* text : {"Requests", "Kept", "Asked"}) {
        cells.text(row, title++, text, formats.header);
    }
    keptRow(cells, row + 1, column, "Pins", kept.pinsKept, kept.pins);
    keptRow(cells, row + 2, column, "Only rules", kept.rulesKept, kept.rules);
}
