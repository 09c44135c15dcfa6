#include "output/results_workbook.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <minizip/zip.h>
#include <printf.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>

#include "model/report_drain.h"
#include "output/output_grid.h"
#include "output/print_scale.h"
#include "output/printed_pages.h"
#include "output/workbook_text.h"
#include "test_support.h"
#include "workbook_reader.h"

namespace {

namespace fs = std::filesystem;

// A sorted camp, collected record by record and then made into tables as a
// check and a sort would leave them.
struct SortedCamp {
    std::vector<camper> campers;
    std::vector<camper> adults;
    std::vector<track> trackAs;
    std::vector<track> trackBs;

    void add(const std::string& name, const std::string& grade,
             std::vector<std::string> choices, const std::string& a, int pointsA,
             const std::string& b, int pointsB) {
        campers.emplace_back();
        camper& c = campers.back();
        c.addNewCamper(name, "F", grade, "Saints & <Angels>", "Ruth", choices[0], choices[1],
                       choices[2], choices[3], choices[4]);
        c.assignTrackA(a, pointsA);
        c.assignTrackB(b, pointsB);
    }
    static void addTrack(std::vector<track>& slot, const std::string& name, int min, int max,
                         int count) {
        slot.emplace_back();
        slot.back().addNewTrack(name, min, max);
        slot.back().hasThisMany(count);
    }
    template <typename Record>
    static void copyInto(Record* table, const std::vector<Record>& records) {
        for (std::size_t i = 0; i < records.size(); ++i) table[i + 1] = records[i];
    }
    CampTables tables() const {
        CampTables made;
        made.numberOfCampers = static_cast<int>(campers.size());
        made.numberOfAdults = static_cast<int>(adults.size());
        made.numberOfTrackA = static_cast<int>(trackAs.size());
        made.numberOfTrackB = static_cast<int>(trackBs.size());
        made.createTables();
        copyInto(made.campers.get(), campers);
        copyInto(made.adults.get(), adults);
        copyInto(made.trackAs.get(), trackAs);
        copyInto(made.trackBs.get(), trackBs);
        return made;
    }
};

// Names that meet only without regard to case, a second entry of a name,
// a camper on "blank" and one on a track no slot runs, a track that is none
// of the camper's choices, a grade with a leading zero, a name saved in a
// Western code page, cells that XML must escape, and a track on each side
// of its bounds.
SortedCamp mixedCamp() {
    SortedCamp camp;
    SortedCamp::addTrack(camp.trackAs, "Archery", 1, 3, 2);
    SortedCamp::addTrack(camp.trackAs, "Drama", 0, 2, 1);
    SortedCamp::addTrack(camp.trackAs, "ARCHERY", 0, 1, 2);  // above its maximum
    SortedCamp::addTrack(camp.trackBs, "Drama", 1, 4, 2);
    SortedCamp::addTrack(camp.trackBs, "Canoe", 4, 5, 3);  // below its minimum
    camp.add("Cara", "007", {"Drama", "Archery", "Canoe", "blank", "blank"}, "archery", 1,
             "Canoe", 2);
    camp.add("ann", "7", {"Archery", "Drama", "Canoe", "Eco", "Fish"}, "Archery", 0, "Drama", 1);
    camp.add("Ben", "8", {"Canoe", "blank", "blank", "blank", "blank"}, "blank", 0, "Canoe", 0);
    camp.add("Jos\xE9", "9", {"Pottery", "Drama", "drama", "blank", "blank"}, "Pottery", 0,
             "drama", 1);
    camp.add("Eve", "10", {"Archery", "Canoe", "blank", "blank", "blank"}, "Drama", 4, "Canoe",
             1);
    camp.adults.emplace_back();
    camp.adults.back().addNewCamper("Mrs Lee", "F", "Adult", "Grace", "", "Art", "blank",
                                    "blank", "blank", "blank");
    return camp;
}

const std::vector<std::string> kRosterColumns = {"Name",   "Gender",      "Grade",
                                                 "Church", "Bible Study", "Choice"};

std::vector<std::string> rowOf(const WorkbookSheet& sheet, int row, int columns) {
    std::vector<std::string> cells;
    for (int c = 0; c < columns; ++c) cells.push_back(sheet.at(row, c));
    return cells;
}

std::vector<std::vector<std::string>> csvRows(const std::string& grid) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(grid);
    std::string line;
    while (std::getline(lines, line)) {
        rows.emplace_back();
        std::istringstream cells(line);
        std::string cell;
        while (std::getline(cells, cell, ',')) rows.back().push_back(cell);
        if (!line.empty() && line.back() == ',') rows.back().push_back("");
    }
    return rows;
}

// A roster block as the sheet shows it: title, count line, and each
// camper's name with its Choice cell ("" when empty).
struct Block {
    std::string title;
    std::string count;
    std::vector<std::pair<std::string, std::string>> members;
    bool operator==(const Block& other) const {
        return title == other.title && count == other.count && members == other.members;
    }
};

std::ostream& operator<<(std::ostream& out, const Block& b) {
    out << b.title << " / " << b.count << ":";
    for (const auto& m : b.members) out << " " << m.first << "=" << m.second;
    return out;
}

// Walks the sheet page by page (a block, or a long block's part); also
// returns the row each page starts on. A page's rows must follow the layout
// exactly.
std::vector<Block> readBlocks(const WorkbookSheet& sheet, std::vector<int>& starts) {
    std::vector<Block> blocks;
    int row = 0;
    while (row <= sheet.lastRow) {
        starts.push_back(row);
        Block block{sheet.at(row, 0), sheet.at(row + 1, 1), {}};
        EXPECT_EQ(rowOf(sheet, row, 6),
                  (std::vector<std::string>{block.title, "", "", "", "", ""}));
        EXPECT_EQ(sheet.at(row + 1, 0), "");
        EXPECT_EQ(rowOf(sheet, row + 2, 6), kRosterColumns);
        for (row += 3; !sheet.at(row, 0).empty(); ++row) {
            EXPECT_EQ(sheet.isNumberAt(row, 5), !sheet.at(row, 5).empty());
            long grade = 0;
            EXPECT_EQ(sheet.isNumberAt(row, 2), plainWholeNumber(sheet.at(row, 2), grade));
            block.members.emplace_back(sheet.at(row, 0), sheet.at(row, 5));
        }
        EXPECT_EQ(rowOf(sheet, row, 6), std::vector<std::string>(6, ""));
        ++row;
        blocks.push_back(block);
    }
    return blocks;
}

// The page header doubles the "&" that would start one of its codes.
const char* const kParticipantGrid = "/camps/2026/Smith & Sons camp.csv";
const char* const kPageHeader = "&CSmith && Sons camp.csv";
const char* const kPageFooter = "&CPage &P of &N";

const char* const kEmDash = "\xE2\x80\x94";

std::string titled(const std::string& track, const char* trackTime) {
    return track + " " + kEmDash + " " + trackTime;
}

class ResultsWorkbook : public RunStateTest {
protected:
    Workbook write(const SortedCamp& camp, const SortFigures& figures) {
        std::string path = dir.path() + "/results.xlsx";
        WriteStatus status = writeResultsWorkbook(camp.tables(), figures, path, kParticipantGrid);
        EXPECT_TRUE(status.written) << status.step << " " << status.path << " " << status.error;
        Workbook book = readWorkbook(path);
        EXPECT_TRUE(book.read);
        return book;
    }

    TempDir dir;
};

TEST_F(ResultsWorkbook, HasTheFourSheetsInOrder) {
    Workbook book = write(mixedCamp(), {0, "1"});
    EXPECT_EQ(book.sheetNames(), (std::vector<std::string>{"Output grid", "Track A rosters",
                                                           "Track B rosters", "Summary"}));
}

TEST_F(ResultsWorkbook, OutputGridHoldsTheCsvGridsCells) {
    SortedCamp camp = mixedCamp();
    std::string csvPath = dir.path() + "/grid.csv";
    ASSERT_TRUE(writeCampersToFile(camp.tables(), csvPath, window).written);
    std::vector<std::vector<std::string>> csv = csvRows(readFile(csvPath));
    ASSERT_EQ(csv.size(), 7u);

    Workbook book = write(camp, {0, "1"});
    const WorkbookSheet& grid = *book.sheet("Output grid");
    EXPECT_EQ(grid.lastRow, 6);
    for (int r = 0; r < static_cast<int>(csv.size()); ++r) {
        ASSERT_EQ(csv[r].size(), 13u);
        for (int c = 0; c < 13; ++c) {
            SCOPED_TRACE("row " + std::to_string(r) + ", column " + std::to_string(c));
            EXPECT_EQ(grid.at(r, c), decodeReportText(csv[r][c]));
        }
    }
    // The Happy Number is a number, and so is a grade that shows as one
    // ("7"); "007" and "Adult" stay text.
    for (int r = 1; r < static_cast<int>(csv.size()); ++r) {
        for (int c = 0; c < 13; ++c) {
            const bool number = c == 12 || (c == 2 && csv[r][c] != "007" && csv[r][c] != "Adult");
            EXPECT_EQ(grid.isNumberAt(r, c), number) << "row " << r << ", column " << c;
        }
    }
    EXPECT_EQ(grid.at(1, 2), "007");
    EXPECT_EQ(grid.at(4, 0), "Jos\xC3\xA9");
    EXPECT_EQ(grid.frozenTopLeft, "A2");
    EXPECT_EQ(grid.autoFilter, "A1:M7");
    EXPECT_GE(grid.columnWidths.at(3), std::string("Saints & <Angels>").size());
    EXPECT_GE(grid.columnWidths.at(12), std::string("Happy Number").size());
    // Printed across, one landscape page wide, the titles on every page.
    EXPECT_TRUE(grid.landscape);
    EXPECT_TRUE(grid.fitToPage);
    EXPECT_EQ(grid.fitToHeight, 0);
    EXPECT_EQ(grid.printTitleRows, "$1:$1");
}

TEST_F(ResultsWorkbook, RostersListEveryCamperOnceUnderItsTrackWithItsChoice) {
    Workbook book = write(mixedCamp(), {0, "1"});
    struct Case {
        const char* sheet;
        std::vector<Block> blocks;
    } cases[] = {
        {"Track A rosters",
         {{titled("Archery", "Track A"), "2 campers (minimum 1, maximum 3)",
           {{"ann", "1"}, {"Cara", "2"}}},
          {titled("Drama", "Track A"), "1 campers (minimum 0, maximum 2)", {{"Eve", ""}}},
          // A second entry of a name: its campers are the first entry's.
          {titled("ARCHERY", "Track A"), "0 campers (minimum 0, maximum 1)", {}},
          {titled("No running track", "Track A"), "2 campers",
           {{"Ben", ""}, {"Jos\xC3\xA9", ""}}}}},
        {"Track B rosters",
         {{titled("Drama", "Track B"), "2 campers (minimum 1, maximum 4)",
           {{"ann", "2"}, {"Jos\xC3\xA9", "2"}}},
          {titled("Canoe", "Track B"), "3 campers (minimum 4, maximum 5)",
           {{"Ben", "1"}, {"Cara", "3"}, {"Eve", "2"}}},
          {titled("No running track", "Track B"), "0 campers", {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        const WorkbookSheet& rosters = *book.sheet(c.sheet);
        std::vector<int> starts;
        EXPECT_EQ(readBlocks(rosters, starts), c.blocks);
        // A page of its own for every block, which heads it with the column
        // titles: no rows repeat above them.
        EXPECT_EQ(rosters.rowBreaks, std::vector<int>(starts.begin() + 1, starts.end()));
        EXPECT_EQ(rosters.printTitleRows, "");
        EXPECT_FALSE(rosters.fitToPage);  // it would make spreadsheets drop the breaks
        EXPECT_FALSE(rosters.landscape);
        EXPECT_EQ(rosters.printScale, 100);  // these narrow columns fit as they are
    }
    const WorkbookSheet& rostersA = *book.sheet("Track A rosters");
    EXPECT_EQ(rowOf(rostersA, 4, 5),
              (std::vector<std::string>{"Cara", "F", "007", "Saints & <Angels>", "Ruth"}));
    EXPECT_FALSE(rostersA.isNumberAt(4, 2));
    EXPECT_TRUE(rostersA.isNumberAt(3, 2));  // ann's grade 7 sorts as a number
}

// A track longer than a printed page goes on over pages of its own, each
// headed again, so no page is without its track's name and column titles.
TEST_F(ResultsWorkbook, LongRosterGoesOnOverPagesHeadedAgain) {
    SortedCamp camp;
    SortedCamp::addTrack(camp.trackAs, "Archery", 0, 100, 80);
    SortedCamp::addTrack(camp.trackBs, "Drama", 0, 100, 80);
    for (int i = 0; i < 80; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "C%02d", i);
        camp.add(name, "7", {"Archery", "Drama", "blank", "blank", "blank"}, "Archery", 0,
                 "Drama", 1);
    }
    Workbook book = write(camp, {0, "1"});
    const WorkbookSheet& rosters = *book.sheet("Track A rosters");
    std::vector<int> starts;
    std::vector<Block> pages = readBlocks(rosters, starts);
    ASSERT_EQ(pages.size(), 4u);
    const std::string title = titled("Archery", "Track A");
    const std::vector<std::string> titles = {title, title + " (continued)",
                                             title + " (continued)",
                                             titled("No running track", "Track A")};
    const std::vector<std::size_t> sizes = {36, 36, 8, 0};
    for (std::size_t p = 0; p < pages.size(); ++p) {
        EXPECT_EQ(pages[p].title, titles[p]) << p;
        EXPECT_EQ(pages[p].members.size(), sizes[p]) << p;
    }
    EXPECT_EQ(pages[1].count, "80 campers (minimum 0, maximum 100)");
    EXPECT_EQ(pages[1].members.front().first, "C36");
    EXPECT_EQ(rosters.rowBreaks, std::vector<int>(starts.begin() + 1, starts.end()));
}

// Columns too wide for a page print at the scale that makes them one page
// wide, with the share kept free that spreadsheets need for their own ways
// of laying out columns.
TEST_F(ResultsWorkbook, WideRosterPrintsOnePageWide) {
    SortedCamp camp = mixedCamp();
    camp.campers[0].addNewCamper("Cara Alexandra Montgomery-Whitfield", "F", "007",
                                 "The Church of the Holy Family and of Saint Nicholas",
                                 "Wednesday evening group with Ruth", "Drama", "Archery",
                                 "Canoe", "blank", "blank");
    Workbook book = write(camp, {0, "1"});
    for (const char* name : {"Track A rosters", "Track B rosters"}) {
        SCOPED_TRACE(name);
        const WorkbookSheet& rosters = *book.sheet(name);
        // A stored width counts the cell's padding too: Excel's pixels.
        double pixels = 0;
        for (const auto& column : rosters.columnWidths) {
            pixels += std::trunc((256 * column.second + 128 / 7) / 256 * 7);
        }
        ASSERT_GT(pixels, kPrintablePagePixels);
        EXPECT_LT(rosters.printScale, 100);
        EXPECT_LE(pixels * rosters.printScale / 100, kPrintablePagePixels * kPrintableShareUsed);
        EXPECT_GT(pixels * (rosters.printScale + 1) / 100,
                  kPrintablePagePixels * kPrintableShareUsed);
    }
}

// Every printed page names the camp and carries its number.
TEST_F(ResultsWorkbook, EveryPageIsHeadedByTheGridAndNumbered) {
    Workbook book = write(mixedCamp(), {0, "1"});
    for (const WorkbookSheet& sheet : book.sheets) {
        SCOPED_TRACE(sheet.name);
        EXPECT_EQ(sheet.header, kPageHeader);
        EXPECT_EQ(sheet.footer, kPageFooter);
    }
}

TEST(PageHeader, NamesTheGridsFileEscapedAndShortEnoughForASpreadsheet) {
    struct Case {
        std::string grid, header;
    } cases[] = {
        {"/camp/participants.csv", "&Cparticipants.csv"},
        {"participants.csv", "&Cparticipants.csv"},
        {"/camp/A&B&&C.xlsx", "&CA&&B&&&&C.xlsx"},
        {"/camp/Jos\xE9.csv", "&CJos\xC3\xA9.csv"},  // a Western code page's name
        {"", ""},
        {"/camp/" + std::string(300, 'x'), "&C" + std::string(200, 'x')},
    };
    for (const Case& c : cases) EXPECT_EQ(pageHeader(c.grid), c.header) << c.grid;
}

// Arial throughout, whose widths are the same in every spreadsheet: the
// print scale rests on them.
TEST_F(ResultsWorkbook, EveryCellIsInArial) {
    Workbook book = write(mixedCamp(), {0, "1"});
    ASSERT_FALSE(book.styles.empty());
    EXPECT_EQ(book.styles[0].font, "Arial");
    EXPECT_EQ(book.styles[0].size, 10);
    for (const WorkbookSheet& sheet : book.sheets) {
        for (const auto& cell : sheet.cells) {
            const CellStyle style = book.styleAt(sheet, cell.first.first, cell.first.second);
            EXPECT_EQ(style.font, "Arial") << sheet.name << " " << cell.second.text;
        }
    }
    const WorkbookSheet& rosters = *book.sheet("Track A rosters");
    const CellStyle title = book.styleAt(rosters, 0, 0);
    EXPECT_TRUE(title.bold);
    EXPECT_EQ(title.size, 14);
    EXPECT_TRUE(book.styleAt(rosters, 2, 0).bold);   // the column titles
    EXPECT_FALSE(book.styleAt(rosters, 3, 0).bold);  // a camper
}

TEST_F(ResultsWorkbook, SummaryCountsChoicesHappyNumbersAndTracks) {
    Workbook book = write(mixedCamp(), {4, "2"});
    const WorkbookSheet& summary = *book.sheet("Summary");
    EXPECT_EQ(rowOf(summary, 0, 2), (std::vector<std::string>{"Final errors", "4"}));
    EXPECT_EQ(rowOf(summary, 1, 2), (std::vector<std::string>{"Average Happy Number", "2"}));

    std::vector<std::vector<std::string>> choices = {
        {"Choice", "Track A", "Track B"}, {"1st choice", "1", "1"}, {"2nd choice", "1", "3"},
        {"3rd choice", "0", "1"},         {"4th choice", "0", "0"}, {"5th choice", "0", "0"},
        {"None of the five", "3", "0"}};
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(rowOf(summary, 4 + r, 3), choices[r]) << r;
        if (r > 0) {
            EXPECT_TRUE(summary.isNumberAt(4 + r, 1) && summary.isNumberAt(4 + r, 2));
        }
    }

    EXPECT_EQ(rowOf(summary, 12, 2), (std::vector<std::string>{"Happy Number", "Campers"}));
    const char* happyCounts[] = {"1", "2", "0", "1", "0", "1", "0", "0", "0"};
    for (int happy = 0; happy <= 8; ++happy) {
        EXPECT_EQ(rowOf(summary, 13 + happy, 2),
                  (std::vector<std::string>{std::to_string(happy), happyCounts[happy]}));
        EXPECT_TRUE(summary.isNumberAt(13 + happy, 0) && summary.isNumberAt(13 + happy, 1));
    }

    // A track outside its bounds is red across its row.
    struct TrackRow {
        std::vector<std::string> cells;
        bool red;
    };
    const std::vector<TrackRow> tracks = {
        {{"Track time", "Track", "Minimum", "Maximum", "Final count"}, false},
        {{"Track A", "Archery", "1", "3", "2"}, false},
        {{"Track A", "Drama", "0", "2", "1"}, false},
        {{"Track A", "ARCHERY", "0", "1", "2"}, true},
        {{"Track B", "Drama", "1", "4", "2"}, false},
        {{"Track B", "Canoe", "4", "5", "3"}, true}};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(rowOf(summary, 23 + r, 5), tracks[r].cells) << r;
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(book.styleAt(summary, 23 + r, c).fill, tracks[r].red ? "FFFFC7CE" : "")
                << r << ", " << c;
        }
    }
    EXPECT_EQ(summary.lastRow, 28);
    // Portrait pages like the rosters: the charts start on a page of their
    // own below the tables, which a fit to the page's width would undo.
    EXPECT_FALSE(summary.fitToPage);
    EXPECT_FALSE(summary.landscape);
    EXPECT_EQ(summary.printScale, 100);
    ASSERT_FALSE(summary.rowBreaks.empty());
    EXPECT_EQ(summary.rowBreaks.front(), 30);
}

TEST_F(ResultsWorkbook, SummarySaysWhatTheHappyNumberIs) {
    Workbook book = write(mixedCamp(), {0, "1"});
    const std::string sentence = book.sheet("Summary")->at(2, 0);
    EXPECT_EQ(sentence.rfind("The Happy Number ", 0), 0u) << sentence;
    EXPECT_EQ(std::count(sentence.begin(), sentence.end(), '.'), 1) << sentence;
    EXPECT_EQ(sentence.back(), '.');
}

// One series per chart, its values on the bars, and the tracks outside
// their bounds in red, as in the table.
TEST_F(ResultsWorkbook, SummaryChartsShowOneSeriesWithItsValues) {
    Workbook book = write(mixedCamp(), {0, "1"});
    std::vector<std::string> titles;
    for (const WorkbookChart& chart : book.charts) {
        titles.push_back(chart.title);
        EXPECT_EQ(chart.series, 1) << chart.title;
        EXPECT_TRUE(chart.valuesShown) << chart.title;
    }
    EXPECT_EQ(titles, (std::vector<std::string>{
                          "Track A: choices met", "Track B: choices met",
                          "Campers by Happy Number",
                          "Track A final counts (red: outside its bounds)",
                          "Track B final counts (red: outside its bounds)"}));
    ASSERT_EQ(book.charts.size(), 5u);
    EXPECT_EQ(book.charts[3].pointColours,
              (std::vector<std::string>{"4472C4", "4472C4", "C00000"}));
    EXPECT_EQ(book.charts[4].pointColours, (std::vector<std::string>{"4472C4", "C00000"}));
}

// A camp with many tracks gets several bar charts per track time, and no
// printed page cuts a chart in two.
TEST_F(ResultsWorkbook, SummaryChartsEachFitAPrintedPage) {
    SortedCamp camp;
    for (int t = 0; t < 70; ++t) {
        SortedCamp::addTrack(camp.trackAs, "A" + std::to_string(t), 0, 9, 1);
    }
    SortedCamp::addTrack(camp.trackBs, "Drama", 0, 9, 1);
    camp.add("Ann", "7", {"A0", "Drama", "blank", "blank", "blank"}, "A0", 0, "Drama", 1);
    Workbook book = write(camp, {0, "1"});
    const WorkbookSheet& summary = *book.sheet("Summary");
    std::vector<std::string> titles;
    for (const WorkbookChart& chart : book.charts) {
        titles.push_back(chart.title);
        SCOPED_TRACE(chart.title);
        ASSERT_GE(chart.fromRow, 0);
        for (int pageStart : summary.rowBreaks) {
            EXPECT_FALSE(chart.fromRow < pageStart && pageStart <= chart.toRow)
                << "rows " << chart.fromRow << " to " << chart.toRow << ", break " << pageStart;
        }
        // Never taller than the 40 rows a page is given.
        EXPECT_LE(chart.toRow - chart.fromRow, 40);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{
                          "Track A: choices met", "Track B: choices met",
                          "Campers by Happy Number",
                          "Track A final counts (red: outside its bounds)",
                          "Track A final counts, continued", "Track A final counts, continued",
                          "Track B final counts (red: outside its bounds)"}));
    ASSERT_EQ(book.charts.size(), 7u);
    EXPECT_EQ(book.charts[5].pointColours.size(), 10u);  // tracks 61 to 70
    // The charts start below the tables, on a page of their own.
    EXPECT_GT(book.charts[0].fromRow, summary.lastRow);
    EXPECT_EQ(summary.rowBreaks.front(), summary.lastRow + 2);
}

// Beside the per-slot choices: after an optimal method, the report's
// choices given, and after the fairest the best total's beside them.
TEST_F(ResultsWorkbook, SummaryShowsTheChoicesGivenAfterAnOptimalMethod) {
    const ChoicesGiven fairest = {812, 640, 112, 3, 0};
    const ChoicesGiven bestTotal = {830, 610, 120, 4, 3};
    struct Case {
        const char* what;
        SortFigures figures;
        std::vector<std::vector<std::string>> table;
    } cases[] = {
        {"sort rounds", {0, "1"}, std::vector<std::vector<std::string>>(6, {"", "", ""})},
        {"best total",
         {0, "1", bestTotal},
         {{"Choices given", "Best total", ""},
          {"1st choice", "830", ""},
          {"2nd choice", "610", ""},
          {"3rd choice", "120", ""},
          {"4th choice", "4", ""},
          {"5th choice", "3", ""}}},
        {"fairest",
         {0, "1", fairest, bestTotal},
         {{"Choices given", "Fairest", "Best total"},
          {"1st choice", "812", "830"},
          {"2nd choice", "640", "610"},
          {"3rd choice", "112", "120"},
          {"4th choice", "3", "4"},
          {"5th choice", "0", "3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Workbook book = write(mixedCamp(), c.figures);
        const WorkbookSheet& summary = *book.sheet("Summary");
        for (int r = 0; r < 6; ++r) {
            std::vector<std::string> row;
            for (int column = 4; column < 7; ++column) row.push_back(summary.at(4 + r, column));
            EXPECT_EQ(row, c.table[r]) << r;
            if (r > 0 && !row[1].empty()) {
                EXPECT_TRUE(summary.isNumberAt(4 + r, 5));
            }
        }
        const auto given = std::find_if(book.charts.begin(), book.charts.end(),
                                        [](const WorkbookChart& chart) {
                                            return chart.title == "Choices given";
                                        });
        ASSERT_EQ(given != book.charts.end(), c.figures.choicesGiven.has_value());
        if (given != book.charts.end()) {
            EXPECT_EQ(given->series, c.figures.bestTotalChoices ? 2 : 1);
            EXPECT_TRUE(given->valuesShown);
        }
    }
}

TEST_F(ResultsWorkbook, SummaryRepeatsTheAverageAsTheReportWroteIt) {
    struct Case {
        const char* average;
        bool isNumber;
    } cases[] = {{"1.33333", true}, {"2", true}, {"n/a", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.average);
        Workbook book = write(mixedCamp(), {0, c.average});
        const WorkbookSheet& summary = *book.sheet("Summary");
        EXPECT_EQ(summary.at(1, 1), c.average);
        EXPECT_EQ(summary.isNumberAt(1, 1), c.isNumber);
    }
}

TEST_F(ResultsWorkbook, CampWithoutCampersOrTracksStillGetsEverySheet) {
    SortedCamp empty;
    Workbook book = write(empty, {0, "n/a"});
    ASSERT_EQ(book.sheets.size(), 4u);
    EXPECT_EQ(book.sheet("Output grid")->lastRow, 0);
    std::vector<int> starts;
    EXPECT_EQ(readBlocks(*book.sheet("Track A rosters"), starts),
              (std::vector<Block>{{titled("No running track", "Track A"), "0 campers", {}}}));
    EXPECT_TRUE(book.sheet("Track A rosters")->rowBreaks.empty());
}

TEST_F(ResultsWorkbook, FailedWriteLeavesTheDestinationAsItWas) {
    for (const UnusableDestination& c : unusableDestinations(dir, "results.xlsx")) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(
            writeResultsWorkbook(mixedCamp().tables(), {0, "1"}, c.path, kParticipantGrid).written);
        EXPECT_TRUE(fs::is_directory(dir.path() + "/folder"));
        EXPECT_TRUE(fs::is_empty(dir.path() + "/folder"));
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"folder"});
    }
}

// A big camp's workbook takes several times longer at zlib's default level,
// which is all Debian's libxlsxwriter asks minizip for, and with glibc's
// printf on the slow path that libquadmath's printf extensions force.
TEST_F(ResultsWorkbook, IsWrittenThroughTheProgramsQuickStandIns) {
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "zipOpenNewFileInZip4_64"),
              reinterpret_cast<void*>(&zipOpenNewFileInZip4_64))
        << "the library would bind to minizip's own call";
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "register_printf_type"),
              reinterpret_cast<void*>(&register_printf_type))
        << "libquadmath would bind to glibc's own call";
    const std::string path = dir.path() + "/results.xlsx";
    ASSERT_TRUE(
        writeResultsWorkbook(mixedCamp().tables(), {0, "1"}, path, kParticipantGrid).written);
    const std::string bytes = readFile(path);
    ASSERT_GE(bytes.size(), 30u);
    ASSERT_EQ(bytes.substr(0, 4), std::string("PK\x03\x04", 4));
    const int method = static_cast<unsigned char>(bytes[8]);
    const int flags = static_cast<unsigned char>(bytes[6]);
    EXPECT_EQ(method, Z_DEFLATED);
    // Bits 1 and 2 of a deflated part's flags both set: "super fast".
    EXPECT_EQ(flags & 6, 6);
}

// What reaches standard error (descriptor 2) while `run` runs.
std::string standardErrorOf(const std::function<void()>& run) {
    TempDir dir;
    const std::string captured = dir.path() + "/stderr.txt";
    std::fflush(stderr);
    const int kept = ::dup(2);
    const int file = ::open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, 2);
    ::close(file);
    run();
    std::fflush(stderr);
    ::dup2(kept, 2);
    ::close(kept);
    return readFile(captured);
}

// The library logs its failures to standard error in its own words; the
// program reports them once, in its own, so the library's lines are kept
// off, and only the library's.
TEST_F(ResultsWorkbook, LibrarysOwnMessagesStayOffStandardError) {
    const std::string printed = standardErrorOf([&] {
        lxw_workbook* workbook = workbook_new((dir.path() + "/results.xlsx").c_str());
        ASSERT_NE(workbook, nullptr);
        EXPECT_EQ(workbook_add_worksheet(workbook, "no/slashes"), nullptr);
        workbook_close(workbook);
        std::fprintf(stderr, "the program's own line\n");
    });
    EXPECT_EQ(printed, "the program's own line\n");
}

TEST(ResultsWorkbookDestination, NamesEndingInXlsxInAnyCaseAskForTheWorkbook) {
    struct Case {
        const char* destination;
        bool workbook;
    } cases[] = {
        {"results.xlsx", true},     {"RESULTS.XLSX", true},     {"dir/out.XlSx", true},
        {"results.csv", false},     {"results.xlsx.csv", false}, {"resultsxlsx", false},
        {"results.xls", false},     {"results.xlsx ", false},   {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(namesResultsWorkbook(c.destination), c.workbook) << c.destination;
    }
}

}  // namespace
