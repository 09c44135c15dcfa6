#include "output/output_grid_sheet.h"

#include "output/output_grid_row.h"
#include "output/printed_pages.h"

namespace {

const lxw_col_t kGradeColumn = 2;

void writeRow(SheetWriter& cells, lxw_row_t row, const camper& c) {
    lxw_col_t column = 0;
    // Text, so a grade 007 or a church named 1st stays as typed.
    for (std::string_view cell : outputGridTextCells(c)) {
        if (column == kGradeColumn) {
            cells.wholeNumberOrText(row, column++, cell);
        } else {
            cells.text(row, column++, cell);
        }
    }
    cells.number(row, column, c.happyPoints());
}

void setUpPrinting(SheetWriter& cells, const std::string& participantGrid) {
    lxw_worksheet* sheet = cells.sheet();
    // Thirteen columns read best across a landscape page; the grid has no
    // manual page breaks for a fit to lose.
    worksheet_set_landscape(sheet);
    worksheet_fit_to_pages(sheet, 1, 0);
    cells.check(worksheet_repeat_rows(sheet, 0, 0));
    cells.check(setPageHeadings(sheet, participantGrid));
}

}  // namespace

bool writeOutputGridSheet(lxw_worksheet* sheet, const WorkbookFormats& formats,
                          const CampTables& tables, const std::string& participantGrid) {
    SheetWriter cells(sheet, kOutputGridColumns);
    for (lxw_col_t column = 0; column < kOutputGridColumns; ++column) {
        cells.text(0, column, kOutputGridHeader[column], formats.header);
    }
    lxw_row_t row = 1;
    for (int c = 1; c <= tables.numberOfCampers; ++c) writeRow(cells, row++, tables.campers[c]);
    for (int a = 1; a <= tables.numberOfAdults; ++a) writeRow(cells, row++, tables.adults[a]);

    worksheet_freeze_panes(sheet, 1, 0);
    cells.check(worksheet_autofilter(sheet, 0, 0, row - 1, kOutputGridColumns - 1));
    cells.fitColumnWidths();
    setUpPrinting(cells, participantGrid);
    return cells.ok();
}
