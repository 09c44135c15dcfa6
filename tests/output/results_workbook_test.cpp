#include "output/results_workbook.h"

#include <dlfcn.h>
#include <minizip/zip.h>
#include <printf.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "model/report_drain.h"
#include "output/output_grid.h"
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
// Western code page, and cells that XML must escape.
SortedCamp mixedCamp() {
    SortedCamp camp;
    SortedCamp::addTrack(camp.trackAs, "Archery", 1, 3, 2);
    SortedCamp::addTrack(camp.trackAs, "Drama", 0, 2, 1);
    SortedCamp::addTrack(camp.trackAs, "ARCHERY", 0, 9, 2);
    SortedCamp::addTrack(camp.trackBs, "Drama", 1, 4, 2);
    SortedCamp::addTrack(camp.trackBs, "Canoe", 0, 5, 3);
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

// Walks the sheet block by block; also returns the row each block starts
// on. A block's rows must follow the layout exactly.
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
            block.members.emplace_back(sheet.at(row, 0), sheet.at(row, 5));
        }
        EXPECT_EQ(rowOf(sheet, row, 6), std::vector<std::string>(6, ""));
        ++row;
        blocks.push_back(block);
    }
    return blocks;
}

class ResultsWorkbook : public RunStateTest {
protected:
    Workbook write(const SortedCamp& camp, const SortFigures& figures) {
        std::string path = dir.path() + "/results.xlsx";
        WriteStatus status = writeResultsWorkbook(camp.tables(), figures, path);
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
            // Only the Happy Number is a number: a grade "007" stays text.
            EXPECT_EQ(grid.isNumberAt(r, c), r > 0 && c == 12);
        }
    }
    EXPECT_EQ(grid.at(1, 2), "007");
    EXPECT_EQ(grid.at(4, 0), "Jos\xC3\xA9");
    EXPECT_EQ(grid.frozenTopLeft, "A2");
    EXPECT_EQ(grid.autoFilter, "A1:M7");
    EXPECT_GE(grid.columnWidths.at(3), std::string("Saints & <Angels>").size());
    EXPECT_GE(grid.columnWidths.at(12), std::string("Happy Number").size());
}

TEST_F(ResultsWorkbook, RostersListEveryCamperOnceUnderItsTrackWithItsChoice) {
    Workbook book = write(mixedCamp(), {0, "1"});
    struct Case {
        const char* sheet;
        std::vector<Block> blocks;
    } cases[] = {
        {"Track A rosters",
         {{"Archery", "2 campers (minimum 1, maximum 3)", {{"ann", "1"}, {"Cara", "2"}}},
          {"Drama", "1 campers (minimum 0, maximum 2)", {{"Eve", ""}}},
          // A second entry of a name: its campers are the first entry's.
          {"ARCHERY", "0 campers (minimum 0, maximum 9)", {}},
          {"No running track", "2 campers", {{"Ben", ""}, {"Jos\xC3\xA9", ""}}}}},
        {"Track B rosters",
         {{"Drama", "2 campers (minimum 1, maximum 4)", {{"ann", "2"}, {"Jos\xC3\xA9", "2"}}},
          {"Canoe", "3 campers (minimum 0, maximum 5)",
           {{"Ben", "1"}, {"Cara", "3"}, {"Eve", "2"}}},
          {"No running track", "0 campers", {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        const WorkbookSheet& rosters = *book.sheet(c.sheet);
        std::vector<int> starts;
        EXPECT_EQ(readBlocks(rosters, starts), c.blocks);
        // A page of its own for every block, the column titles on every
        // page, the width on one page.
        EXPECT_EQ(rosters.rowBreaks, std::vector<int>(starts.begin() + 1, starts.end()));
        EXPECT_EQ(rosters.printTitleRows, "$3:$3");
        EXPECT_FALSE(rosters.fitToPage);  // it would make spreadsheets drop the breaks
        EXPECT_LE(rosters.printScale, 100);
    }
    const WorkbookSheet& rostersA = *book.sheet("Track A rosters");
    EXPECT_EQ(rowOf(rostersA, 4, 5),
              (std::vector<std::string>{"Cara", "F", "007", "Saints & <Angels>", "Ruth"}));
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
    for (int r = 0; r < 7; ++r) EXPECT_EQ(rowOf(summary, 3 + r, 3), choices[r]) << r;

    EXPECT_EQ(rowOf(summary, 11, 2), (std::vector<std::string>{"Happy Number", "Campers"}));
    const char* happyCounts[] = {"1", "2", "0", "1", "0", "1", "0", "0", "0"};
    for (int happy = 0; happy <= 8; ++happy) {
        EXPECT_EQ(rowOf(summary, 12 + happy, 2),
                  (std::vector<std::string>{std::to_string(happy), happyCounts[happy]}));
        EXPECT_TRUE(summary.isNumberAt(12 + happy, 0));
    }

    std::vector<std::vector<std::string>> tracks = {
        {"Slot", "Track", "Minimum", "Maximum", "Final count"},
        {"Track A", "Archery", "1", "3", "2"},
        {"Track A", "Drama", "0", "2", "1"},
        {"Track A", "ARCHERY", "0", "9", "2"},
        {"Track B", "Drama", "1", "4", "2"},
        {"Track B", "Canoe", "0", "5", "3"}};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(rowOf(summary, 22 + r, 5), tracks[r]) << r;
    EXPECT_EQ(summary.lastRow, 27);
    EXPECT_TRUE(summary.fitToPage);
    EXPECT_EQ(summary.fitToHeight, 0);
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
            for (int column = 3; column < 6; ++column) row.push_back(summary.at(3 + r, column));
            EXPECT_EQ(row, c.table[r]) << r;
            if (r > 0 && !row[1].empty()) {
                EXPECT_TRUE(summary.isNumberAt(3 + r, 4));
            }
        }
        const bool charted = std::count(book.chartTitles.begin(), book.chartTitles.end(),
                                        "Choices given") == 1;
        EXPECT_EQ(charted, c.figures.choicesGiven.has_value());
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
              (std::vector<Block>{{"No running track", "0 campers", {}}}));
    EXPECT_TRUE(book.sheet("Track A rosters")->rowBreaks.empty());
}

TEST_F(ResultsWorkbook, FailedWriteLeavesTheDestinationAsItWas) {
    for (const UnusableDestination& c : unusableDestinations(dir, "results.xlsx")) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(writeResultsWorkbook(mixedCamp().tables(), {0, "1"}, c.path).written);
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
    ASSERT_TRUE(writeResultsWorkbook(mixedCamp().tables(), {0, "1"}, path).written);
    const std::string bytes = readFile(path);
    ASSERT_GE(bytes.size(), 30u);
    ASSERT_EQ(bytes.substr(0, 4), std::string("PK\x03\x04", 4));
    const int method = static_cast<unsigned char>(bytes[8]);
    const int flags = static_cast<unsigned char>(bytes[6]);
    EXPECT_EQ(method, Z_DEFLATED);
    // Bits 1 and 2 of a deflated part's flags both set: "super fast".
    EXPECT_EQ(flags & 6, 6);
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
