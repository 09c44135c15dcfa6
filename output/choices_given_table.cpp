#include "output/choices_given_table.h"

#include <string>

namespace {

const char* const kChoiceNames[] = {"1st choice", "2nd choice", "3rd choice", "4th choice",
                                    "5th choice"};

// Beside the per-slot choice table (columns A to C from row 4), the chart
// below the two small charts in column G.
const lxw_row_t kTitleRow = 3;
const lxw_col_t kLabelColumn = 3;
const lxw_row_t kChartRow = 35;
const lxw_col_t kChartColumn = 6;

struct Column {
    const char* title;
    const ChoicesGiven* counts;
};

void writeColumn(SheetWriter& cells, const WorkbookFormats& formats, lxw_col_t column,
                 const Column& values) {
    cells.text(kTitleRow, column, values.title, formats.header);
    for (std::size_t rank = 0; rank < values.counts->size(); ++rank) {
        cells.number(kTitleRow + 1 + static_cast<lxw_row_t>(rank), column,
                     static_cast<double>((*values.counts)[rank]));
    }
}

void addChart(lxw_workbook* workbook, SheetWriter& cells, lxw_col_t lastColumn,
              const char* sheetName) {
    lxw_chart* chart = workbook_add_chart(workbook, LXW_CHART_COLUMN);
    if (!chart) {
        cells.check(LXW_ERROR_MEMORY_MALLOC_FAILED);
        return;
    }
    chart_title_set_name(chart, "Choices given");
    const lxw_row_t first = kTitleRow + 1;
    const lxw_row_t last = kTitleRow + camper::kChoices;
    for (lxw_col_t column = kLabelColumn + 1; column <= lastColumn; ++column) {
        lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
        chart_series_set_categories(series, sheetName, first, kLabelColumn, last, kLabelColumn);
        chart_series_set_values(series, sheetName, first, column, last, column);
        chart_series_set_name_range(series, sheetName, kTitleRow, column);
    }
    if (lastColumn == kLabelColumn + 1) chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    cells.check(worksheet_insert_chart(cells.sheet(), kChartRow, kChartColumn, chart));
}

}  // namespace

void writeChoicesGivenTable(lxw_workbook* workbook, SheetWriter& cells,
                            const WorkbookFormats& formats, const SortFigures& figures,
                            const char* sheetName) {
    if (!figures.choicesGiven) return;
    cells.text(kTitleRow, kLabelColumn, "Choices given", formats.header);
    for (std::size_t rank = 0; rank < figures.choicesGiven->size(); ++rank) {
        cells.text(kTitleRow + 1 + static_cast<lxw_row_t>(rank), kLabelColumn,
                   kChoiceNames[rank]);
    }
    // Only the fairest has the best total's counts to compare with.
    const bool compared = figures.bestTotalChoices.has_value();
    lxw_col_t column = kLabelColumn + 1;
    writeColumn(cells, formats, column,
                {compared ? "Fairest" : "Best total", &*figures.choicesGiven});
    if (compared) {
        writeColumn(cells, formats, ++column, {"Best total", &*figures.bestTotalChoices});
        // Past the columns the sheet measures; as wide as its title needs.
        cells.check(worksheet_set_column(cells.sheet(), column, column,
                                         std::string("Best total").size() + 2.0, nullptr));
    }
    addChart(workbook, cells, column, sheetName);
}
