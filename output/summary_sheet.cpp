#include "output/summary_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "output/choices_given_table.h"
#include "output/print_scale.h"
#include "output/printed_pages.h"
#include "output/requests_summary.h"

namespace {

const int kHighestHappyNumber = 8;
const char* const kChoiceNames[] = {"1st choice", "2nd choice", "3rd choice",
                                    "4th choice", "5th choice"};
const char* const kHappyNumberSentence =
    "The Happy Number adds up how far down their five choices each camper had to go in the "
    "two track times (0 for a first choice, up to 4 for a fifth): the lower, the happier; 1 "
    "is the best there is, as no camper holds the same track twice.";

// Where the tables start. The charts follow below the tables, as wide as
// they are, so that the sheet prints on portrait pages at full size like
// the rosters; each chart starts on a page that holds all of it.
const lxw_row_t kSentenceRow = 2;
const lxw_row_t kChoiceTable = 4;
const lxw_row_t kHappyTable = 12;
const lxw_row_t kTrackTable = 23;
// Tables beside those above, one column clear of them: after an optimal
// method the choices given beside the choice table; with a requests grid
// the requests kept beside the Happy Number table. They reach column G.
const lxw_col_t kBesideColumn = 4;
const int kSummaryColumnsBeside = 7;
// The sentence wraps over the tables' width, in three lines of Arial 10.
const lxw_col_t kSentenceLastColumn = 4;
const double kSentenceRowHeight = 40;

// A chart's rows, at the library's 20 pixels a row, and how many of them a
// printed page takes with room to spare on A4 and Letter (9.5 in, 912
// pixels, at 100 %; taller rows elsewhere, up to 21 pixels, still fit).
const double kRowPixels = 20;
const lxw_row_t kRowsPerPage = 40;
const double kDefaultChartHeight = 288;
// Pixels a bar chart needs per track and for its title and axis; a bar
// chart shows at most so many tracks, more go on in another chart, so that
// every chart fits its page and its bars stay readable.
const double kBarPixelsPerTrack = 22;
const double kBarChartFrame = 100;
const int kTracksPerBarChart = 30;

// The bars' colours: the spreadsheets' usual blue, and red for a track the
// sort left outside its bounds.
const lxw_color_t kBarColour = 0x4472C4;
const lxw_color_t kOutOfBoundsBarColour = 0xC00000;

void header(SheetWriter& cells, lxw_row_t row, std::initializer_list<const char*> titles,
            const WorkbookFormats& formats) {
    lxw_col_t column = 0;
    for (const char* title : titles) cells.text(row, column++, title, formats.header);
}

bool outOfBounds(const track& t) {
    return t.currentCount() < t.min() || t.currentCount() > t.max();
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

void writeFigures(SheetWriter& cells, const WorkbookFormats& formats,
                  const SortFigures& figures) {
    cells.text(0, 0, "Final errors");
    cells.number(0, 1, figures.finalErrors);
    cells.text(1, 0, "Average Happy Number");
    writeAverage(cells, 1, figures.averageHappyNumber);
    cells.check(worksheet_set_row(cells.sheet(), kSentenceRow, kSentenceRowHeight, nullptr));
    cells.check(worksheet_merge_range(cells.sheet(), kSentenceRow, 0, kSentenceRow,
                                      kSentenceLastColumn, kHappyNumberSentence, formats.note));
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

// Every running track's bounds and final count, one row each, Track A's
// first; a track outside its bounds stands out in red.
void writeTrackTable(SheetWriter& cells, const WorkbookFormats& formats,
                     const CampTables& tables) {
    header(cells, kTrackTable, {"Track time", "Track", "Minimum", "Maximum", "Final count"},
           formats);
    lxw_row_t row = kTrackTable + 1;
    for (Slot slot : {Slot::A, Slot::B}) {
        const track* tracks = slotTracks(tables, slot);
        for (int t = 1; t <= slotTrackCount(tables, slot); ++t, ++row) {
            lxw_format* marked = outOfBounds(tracks[t]) ? formats.outOfBounds : nullptr;
            cells.text(row, 0, slot == Slot::A ? "Track A" : "Track B", marked);
            cells.text(row, 1, tracks[t].name(), marked);
            cells.number(row, 2, tracks[t].min(), marked);
            cells.number(row, 3, tracks[t].max(), marked);
            cells.number(row, 4, tracks[t].currentCount(), marked);
        }
    }
}

// One series per chart, its values written on the bars, in the workbook's
// font: readable when printed.
// A chart of the rows first to last: one series per column from
// valueColumn to lastValueColumn (its title in the row above first), or
// just valueColumn's.
struct ChartData {
    const char* title;
    lxw_row_t first, last;
    lxw_col_t categoryColumn, valueColumn;
    lxw_col_t lastValueColumn = 0;
};

lxw_chart_font chartFont(double size, bool bold = false) {
    lxw_chart_font font = {};
    font.name = const_cast<char*>("Arial");
    font.size = size;
    font.bold = bold ? 1 : 0;
    return font;
}

struct OneSeriesChart {
    lxw_chart* chart = nullptr;
    lxw_chart_series* series = nullptr;
};

OneSeriesChart singleSeriesChart(lxw_workbook* workbook, uint8_t type, const ChartData& data) {
    lxw_chart* chart = workbook_add_chart(workbook, type);
    if (!chart) return {};
    chart_title_set_name(chart, data.title);
    lxw_chart_font title = chartFont(12, true);
    chart_title_set_name_font(chart, &title);
    lxw_chart_font text = chartFont(10);
    const lxw_col_t lastColumn = std::max(data.valueColumn, data.lastValueColumn);
    lxw_chart_series* first = nullptr;
    for (lxw_col_t column = data.valueColumn; column <= lastColumn; ++column) {
        lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
        if (!series) return {};
        if (!first) first = series;
        chart_series_set_categories(series, kSummarySheetName, data.first, data.categoryColumn,
                                    data.last, data.categoryColumn);
        chart_series_set_values(series, kSummarySheetName, data.first, column, data.last,
                                column);
        if (lastColumn > data.valueColumn) {
            chart_series_set_name_range(series, kSummarySheetName, data.first - 1, column);
        }
        chart_series_set_labels(series);
        chart_series_set_labels_font(series, &text);
    }
    chart_axis_set_num_font(chart->x_axis, &text);
    chart_axis_set_num_font(chart->y_axis, &text);
    if (lastColumn == data.valueColumn) {
        chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    } else {
        chart_legend_set_font(chart, &text);
    }
    return {chart, first};
}

// Lays the charts out one below the other, each on a page that holds all
// of it: a chart that would not fit the rest of its page starts the next.
class ChartColumn {
public:
    ChartColumn(SheetWriter& cells, lxw_row_t firstRow) : cells_(cells), row_(firstRow) {
        newPage();
    }

    void insert(const OneSeriesChart& made, double yScale = 1) {
        if (!made.chart || !made.series) {
            cells_.check(LXW_ERROR_MEMORY_MALLOC_FAILED);
            return;
        }
        const auto rows =
            static_cast<lxw_row_t>(std::ceil(yScale * kDefaultChartHeight / kRowPixels)) + 1;
        if (row_ - pageStart_ + rows > kRowsPerPage) newPage();
        lxw_chart_options options = {};
        options.x_scale = 1;
        options.y_scale = yScale;
        cells_.check(worksheet_insert_chart_opt(cells_.sheet(), row_, 0, made.chart, &options));
        row_ += rows;
    }

    bool setPageBreaks() {
        if (breaks_.size() > LXW_BREAKS_MAX) breaks_.resize(LXW_BREAKS_MAX);
        breaks_.push_back(0);  // the library's end mark
        return worksheet_set_h_pagebreaks(cells_.sheet(), breaks_.data()) == LXW_NO_ERROR;
    }

private:
    // A page's first row stays empty: a chart right at a page break is
    // drawn a hair into the page before.
    void newPage() {
        pageStart_ = row_;
        breaks_.push_back(row_);
        ++row_;
    }

    SheetWriter& cells_;
    lxw_row_t row_;
    lxw_row_t pageStart_ = 0;
    std::vector<lxw_row_t> breaks_;
};

// Red bars for the tracks outside their bounds, as in the table.
void markOutOfBounds(SheetWriter& cells, lxw_chart_series* series, const track* tracks,
                     int count) {
    std::vector<lxw_chart_fill> fills(static_cast<std::size_t>(count));
    std::vector<lxw_chart_point> points(static_cast<std::size_t>(count));
    std::vector<lxw_chart_point*> list;
    for (int t = 1; t <= count; ++t) {
        std::size_t i = static_cast<std::size_t>(t - 1);
        fills[i].color = outOfBounds(tracks[t]) ? kOutOfBoundsBarColour : kBarColour;
        points[i].fill = &fills[i];
        list.push_back(&points[i]);
    }
    list.push_back(nullptr);
    // The library copies the points.
    cells.check(chart_series_set_points(series, list.data()));
}

// Bar charts per slot, so that a track offered in both slots is never two
// bars of one name; a slot with many tracks gets several.
void addTrackCharts(lxw_workbook* workbook, SheetWriter& cells, ChartColumn& charts,
                    const CampTables& tables, Slot slot, lxw_row_t firstTrackRow) {
    const int tracks = slotTrackCount(tables, slot);
    const std::string name = slot == Slot::A ? "Track A" : "Track B";
    const std::string title = name + " final counts (red: outside its bounds)";
    const std::string continued = name + " final counts, continued";
    for (int first = 1; first <= tracks; first += kTracksPerBarChart) {
        const int shown = std::min(kTracksPerBarChart, tracks - first + 1);
        const lxw_row_t top = firstTrackRow + static_cast<lxw_row_t>(first - 1);
        OneSeriesChart counts = singleSeriesChart(
            workbook, LXW_CHART_BAR,
            {first == 1 ? title.c_str() : continued.c_str(), top,
             top + static_cast<lxw_row_t>(shown) - 1, 1, 4});
        if (counts.series) {
            // Tracks read top to bottom, in the table's order.
            chart_axis_set_reverse(counts.chart->y_axis);
            markOutOfBounds(cells, counts.series, slotTracks(tables, slot) + first - 1, shown);
        }
        charts.insert(counts, std::max(1.0, (kBarChartFrame + kBarPixelsPerTrack * shown) /
                                                kDefaultChartHeight));
    }
}

// Returns whether the page breaks before the charts were taken.
// choicesGivenColumn: the last column of the choices-given table, or -1.
bool addCharts(lxw_workbook* workbook, SheetWriter& cells, const CampTables& tables,
               int choicesGivenColumn) {
    const lxw_row_t firstA = kTrackTable + 1;
    const lxw_row_t firstB = firstA + static_cast<lxw_row_t>(tables.numberOfTrackA);
    const lxw_row_t belowTables = firstB + static_cast<lxw_row_t>(tables.numberOfTrackB) + 1;
    ChartColumn charts(cells, belowTables);
    const lxw_row_t firstChoice = kChoiceTable + 1;
    const lxw_row_t lastChoice = kChoiceTable + 6;
    charts.insert(singleSeriesChart(workbook, LXW_CHART_COLUMN,
                                    {"Track A: choices met", firstChoice, lastChoice, 0, 1}));
    charts.insert(singleSeriesChart(workbook, LXW_CHART_COLUMN,
                                    {"Track B: choices met", firstChoice, lastChoice, 0, 2}));
    charts.insert(singleSeriesChart(workbook, LXW_CHART_COLUMN,
                                    {"Campers by Happy Number", kHappyTable + 1,
                                     kHappyTable + 1 + kHighestHappyNumber, 0, 1}));
    if (choicesGivenColumn >= 0) {
        charts.insert(singleSeriesChart(
            workbook, LXW_CHART_COLUMN,
            {"Choices given", firstChoice, firstChoice + camper::kChoices - 1, kBesideColumn,
             kBesideColumn + 1, static_cast<lxw_col_t>(choicesGivenColumn)}));
    }
    addTrackCharts(workbook, cells, charts, tables, Slot::A, firstA);
    addTrackCharts(workbook, cells, charts, tables, Slot::B, firstB);
    return charts.setPageBreaks();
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
                       const SortFigures& figures, const SlotPlacements& placements,
                       const std::string& participantGrid) {
    // The tables beside the first ones take columns of their own.
    const bool beside = figures.requestsKept || figures.choicesGiven;
    SheetWriter cells(sheet, beside ? kSummaryColumnsBeside : 5);
    writeFigures(cells, formats, figures);
    if (figures.requestsKept) {
        writeRequestsTable(cells, formats, figures, kHappyTable, kBesideColumn);
    }
    writeChoiceTable(cells, formats, placements);
    writeHappyTable(cells, formats, tables);
    const int choicesGivenColumn =
        writeChoicesGivenTable(cells, formats, figures, kChoiceTable, kBesideColumn);
    writeTrackTable(cells, formats, tables);
    if (!addCharts(workbook, cells, tables, choicesGivenColumn)) {
        cells.check(LXW_ERROR_PARAMETER_VALIDATION);
    }
    // One page wide like the rosters, at a scale rather than "fit to page
    // width", which would drop the page breaks.
    worksheet_set_print_scale(sheet, static_cast<uint16_t>(
                                         printScaleToFitWidth(cells.fitColumnWidths())));
    cells.check(setPageHeadings(sheet, participantGrid));
    return cells.ok();
}
