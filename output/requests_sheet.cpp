/*
 * Lists the requests' pairs of campers under a heading row, with a verdict for each slot. The
 * cells are written first, then the filter, widths and print settings are applied. A refused cell
 * does not stop the writing; it shows in the final result.
 */
#include "output/requests_sheet.h"

#include <memory>

#include "model/request_pairs.h"
#include "output/printed_pages.h"

namespace {

const char* const kColumns[] = {"Line", "Request", "Camper", "Camper", "Track A", "Track B"};
const int kColumnCount = 6;

const char* keptText(bool kept) { return kept ? "kept" : "not kept"; }

}  // namespace

bool writeRequestsSheet(lxw_worksheet* sheet, const WorkbookFormats& formats,
                        const CampTables& tables, const std::string& participantGrid) {
    SheetWriter cells(sheet, kColumnCount);
    for (lxw_col_t column = 0; column < kColumnCount; ++column) {
        cells.text(0, column, kColumns[column], formats.header);
    }
    std::unique_ptr<CampKeys> built;
    const CampKeys& keys = keysOf(tables, built);
    // tables.requests must be set: it is not tested here, and the workbook adds this sheet only
    // when there are groups.
    const CampRequests& requests = *tables.requests;
    lxw_row_t row = 1;
    for (const RequestPair& pair : requestPairsOf(requests.groups)) {
        const CamperGroup& group = requests.groups[static_cast<std::size_t>(pair.group)];
        cells.number(row, 0, static_cast<double>(group.line), formats.centred);
        cells.text(row, 1, pair.kind == GroupKind::Together ? "together" : "apart");
        cells.text(row, 2, tables.campers[pair.first].name());
        cells.text(row, 3, tables.campers[pair.second].name());
        cells.text(row, 4, keptText(pairKept(pair, keys, kSlotA)));
        cells.text(row, 5, keptText(pairKept(pair, keys, kSlotB)));
        ++row;
    }
    worksheet_freeze_panes(sheet, 1, 0);
    // row is one past the last row written: three pairs leave it at 4, so the filter ends at row
    // 3; without pairs it covers the headings alone.
    cells.check(worksheet_autofilter(sheet, 0, 0, row - 1, kColumnCount - 1));
    cells.fitColumnWidths();
    cells.check(worksheet_repeat_rows(sheet, 0, 0));
    cells.check(setPageHeadings(sheet, participantGrid));
    return cells.ok();
}
