#include "output/summary_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "output/choices_given_table.h"

namespace {

const int kHighestHappyNumber = 8;
const char* const kChoiceNames[] = {"1st choice", "2nd choice", "3rd choice",
                                    "4th choice", "5th choice"};

// Where the tables start. The two small charts stand one below the other
// in column G, the track charts beside them in column O, so that a camp's
// charts print on the sheet's first page.
const lxw_row_t kChoiceTable = 3;
const lxw_row_t kHappyTable = 11;
const lxw_row_t kTrackTable = 22;
const lxw_col_t kChartColumn = 6;
const lxw_col_t kTrackChartColumn = 14;
const lxw_row_t kChartRows = 16;  // a default chart's height and a gap

// Pixels a bar chart needs per track (three bars) and for its title and axis.
const double kBarPixelsPerTrack = 24;
const double kBarChartFrame = 100;
const double kDefaultChartHeight = 288;
const double kRowPixels = 20;
const double kTallestBarChart = 60;  // times the default height

void header(SheetWriter& cells, lxw_row_t row, std::initializer_list<const char*> titles,
            const WorkbookFormats& formats) {
    lxw_col_t column = 0;
    for (const char* title : titles) cells.text(row, column++, title, formats.header);
}

// The average as the report writes it: a number where the report wrote one,
// so the sheet can reckon with it, shown exactly so in the General format.
void writeAverage(SheetWriter& cells, lxw_row_t row, const std::string& average) {
    char* end = nullptr;
    double value = std::strtod(average.c_str(), &end);
    if (!average.empty() && end == average.c_str() + average.size()) {
        cells.number(row, 1, value);
    } else {
        cells.text(row, 1, average);
    }
}

void writeFigures(SheetWriter& cells, const SortFigures& figures) {
    cells.text(0, 0, "Final errors");
    cells.number(0, 1, figures.finalErrors);
    cells.text(1, 0, "Average Happy Number");
    writeAverage(cells, 1, figures.averageHappyNumber);
}

void writeChoiceTable(SheetWriter& cells, const WorkbookFormats& formats,
                      const SlotPlacements& placements) {
    header(cells, kChoiceTable, {"Choice", "Track A", "Track B"}, formats);
    ChoiceCounts a = countChoices(placements.a);
    ChoiceCounts b = countChoices(placements.b);
    for (int rank = 1; rank <= 6; ++rank) {
        lxw_row_t row = kChoiceTable + static_cast<lxw_row_t>(rank);
        int index = rank <= 5 ? rank : 0;
        cells.text(row, 0, rank <= 5 ? kChoiceNames[rank - 1] : "None of the five");
        cells.number(row, 1, a[static_cast<std::size_t>(index)]);
        cells.number(row, 2, b[static_cast<std::size_t>(index)]);
    }
}

void writeHappyTable(SheetWriter& cells, const WorkbookFormats& formats,
                     const CampTables& tables) {
    header(cells, kHappyTable, {"Happy Number", "Campers"}, formats);
    std::vector<int> campers(kHighestHappyNumber + 1, 0);
    for (int c = 1; c <= tables.numberOfCampers; ++c) {
        int happy = tables.campers[c].happyPoints();
        if (happy >= 0 && happy <= kHighestHappyNumber) ++campers[static_cast<std::size_t>(happy)];
    }
    for (int happy = 0; happy <= kHighestHappyNumber; ++happy) {
        lxw_row_t row = kHappyTable + 1 + static_cast<lxw_row_t>(happy);
        cells.number(row, 0, happy);
        cells.number(row, 1, campers[static_cast<std::size_t>(happy)]);
    }
}

// Returns how many tracks of each slot are listed, Track A's first.
std::array<int, 2> writeTrackTable(SheetWriter& cells, const WorkbookFormats& formats,
                                   const CampTables& tables) {
    header(cells, kTrackTable, {"Slot", "Track", "Minimum", "Maximum", "Final count"}, formats);
    lxw_row_t row = kTrackTable + 1;
    for (Slot slot : {Slot::A, Slot::B}) {
        const track* tracks = slotTracks(tables, slot);
        for (int t = 1; t <= slotTrackCount(tables, slot); ++t, ++row) {
            cells.text(row, 0, slot == Slot::A ? "Track A" : "Track B");
            cells.text(row, 1, tracks[t].name());
            cells.number(row, 2, tracks[t].min());
            cells.number(row, 3, tracks[t].max());
            cells.number(row, 4, tracks[t].currentCount());
        }
    }
    return {tables.numberOfTrackA, tables.numberOfTrackB};
}

// A chart of rows first..last of a table: one series per column from..to,
// named by the table's column titles in titleRow, over the categories in
// categoryColumn.
struct ChartRange {
    lxw_row_t titleRow, first, last;
    lxw_col_t categoryColumn, from, to;
};

lxw_chart* tableChart(lxw_workbook* workbook, uint8_t type, const char* title,
                      const ChartRange& range) {
    lxw_chart* chart = workbook_add_chart(workbook, type);
    if (!chart) return nullptr;
    chart_title_set_name(chart, title);
    for (lxw_col_t column = range.from; column <= range.to; ++column) {
        lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
        chart_series_set_categories(series, kSummarySheetName, range.first, range.categoryColumn,
                                    range.last, range.categoryColumn);
        chart_series_set_values(series, kSummarySheetName, range.first, column, range.last, column);
        chart_series_set_name_range(series, kSummarySheetName, range.titleRow, column);
    }
    if (range.from == range.to) chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    return chart;
}

void insertChart(SheetWriter& cells, lxw_row_t row, lxw_col_t column, lxw_chart* chart,
                 double yScale = 1) {
    if (!chart) {
        cells.check(LXW_ERROR_MEMORY_MALLOC_FAILED);
        return;
    }
    lxw_chart_options options = {};
    options.x_scale = 1;
    options.y_scale = yScale;
    cells.check(worksheet_insert_chart_opt(cells.sheet(), row, column, chart, &options));
}

// One bar chart per slot, so that a track offered in both slots is never
// two bars of one name. Returns the row below the chart.
lxw_row_t addTrackChart(lxw_workbook* workbook, SheetWriter& cells, Slot slot,
                        lxw_row_t firstTrackRow, int tracks, lxw_row_t chartRow) {
    if (tracks == 0) return chartRow;
    lxw_chart* counts = tableChart(
        workbook, LXW_CHART_BAR, slot == Slot::A ? "Track A final counts" : "Track B final counts",
        {kTrackTable, firstTrackRow, firstTrackRow + static_cast<lxw_row_t>(tracks) - 1, 1, 2, 4});
    // Tracks read top to bottom, in the table's order.
    if (counts) chart_axis_set_reverse(counts->y_axis);
    double scale = std::min(kTallestBarChart,
                            std::max(1.0, (kBarChartFrame + kBarPixelsPerTrack * tracks) /
                                              kDefaultChartHeight));
    insertChart(cells, chartRow, kTrackChartColumn, counts, scale);
    return chartRow + static_cast<lxw_row_t>(std::ceil(scale * kDefaultChartHeight / kRowPixels)) +
           1;
}

void addCharts(lxw_workbook* workbook, SheetWriter& cells, std::array<int, 2> tracks) {
    insertChart(cells, kChoiceTable, kChartColumn,
                tableChart(workbook, LXW_CHART_COLUMN, "Choices met",
                           {kChoiceTable, kChoiceTable + 1, kChoiceTable + 6, 0, 1, 2}));
    insertChart(cells, kChoiceTable + kChartRows, kChartColumn,
                tableChart(workbook, LXW_CHART_COLUMN, "Happy Numbers",
                           {kHappyTable, kHappyTable + 1,
                            kHappyTable + 1 + kHighestHappyNumber, 0, 1, 1}));
    lxw_row_t firstB = kTrackTable + 1 + static_cast<lxw_row_t>(tracks[0]);
    lxw_row_t below = addTrackChart(workbook, cells, Slot::A, kTrackTable + 1, tracks[0],
                                    kChoiceTable);
    addTrackChart(workbook, cells, Slot::B, firstB, tracks[1], below);
}

}  // namespace

ChoiceCounts countChoices(const std::vector<Placement>& placements) {
    ChoiceCounts counts(6, 0);
    // Entry 0 of the placements stands for no camper.
    for (std::size_t c = 1; c < placements.size(); ++c) {
        ++counts[static_cast<std::size_t>(placements[c].choice)];
    }
    return counts;
}

bool writeSummarySheet(lxw_workbook* workbook, lxw_worksheet* sheet,
                       const WorkbookFormats& formats, const CampTables& tables,
                       const SortFigures& figures, const SlotPlacements& placements) {
    SheetWriter cells(sheet, 5);
    writeFigures(cells, figures);
    writeChoiceTable(cells, formats, placements);
    writeHappyTable(cells, formats, tables);
    writeChoicesGivenTable(workbook, cells, formats, figures, kSummarySheetName);
    addCharts(workbook, cells, writeTrackTable(cells, formats, tables));
    cells.fitColumnWidths();
    // Tables and charts side by side on one page width; nothing here needs
    // a manual page break.
    worksheet_set_landscape(sheet);
    worksheet_fit_to_pages(sheet, 1, 0);
    return cells.ok();
}
