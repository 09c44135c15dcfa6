// The cell text and the repeats of .ods content written by hand.
#include <gtest/gtest.h>

#include <string>

#include "input/grid_file_kind.h"
#include "input/zip_builder.h"

namespace {

std::string table(const std::string& rows) { return "<table:table table:name=\"Grid\">" + rows + "</table:table>"; }
std::string row(const std::string& cells) { return "<table:table-row>" + cells + "</table:table-row>"; }
std::string cell(const std::string& paragraphs) {
    return "<table:table-cell office:value-type=\"string\">" + paragraphs + "</table:table-cell>";
}

// rowCells is the least number of cells a row with content is written with; the default of 1 keeps
// padding commas out of the expected text.
GridFileReading readOds(const std::string& tables, std::size_t rowCells = 1) {
    return readGridFile(odsWithTables(tables), rowCells);
}

// A text:s without a count is one blank, and the paragraph of an annotation is left out. A covered
// cell keeps its place as an empty one, so z lands in the second column. Empty cells at the end of
// a row add no commas, whatever their repeat count. The float cell has a value of 3 but no
// paragraph, so it shows nothing and is dropped likewise.
TEST(OdsSheetTest, CellTextIsWhatTheCellShows) {
    const struct {
        std::string cell;
        const char* text;
    } cases[] = {
        {cell("<text:p>Ar<text:span text:style-name=\"T1\">che</text:span>ry</text:p>"), "Archery"},
        {cell("<text:p>a<text:s text:c=\"3\"/>b<text:s/>c</text:p>"), "a   b c"},
        {cell("<text:p>a<text:tab/>b</text:p>"), "a\tb"},
        {cell("<office:annotation><text:p>ask Jo</text:p></office:annotation><text:p>Drama</text:p>"),
         "Drama"},
        {cell("<text:p><text:a xlink:href=\"x\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
              "Music</text:a></text:p>"),
         "Music"},
        {"<table:table-cell table:number-columns-repeated=\"3\"><text:p>x</text:p></table:table-cell>",
         "x,x,x"},
        {"<table:table-cell table:number-columns-repeated=\"2\"/>" + cell("<text:p>y</text:p>") +
             "<table:table-cell table:number-columns-repeated=\"16380\"/>",
         ",,y"},
        {"<table:covered-table-cell/>" + cell("<text:p>z</text:p>"), ",z"},
        {cell("<text:p>12</text:p>") + "<table:table-cell office:value-type=\"float\" "
                                       "office:value=\"3\"/>",
         "12"},
    };
    for (const auto& c : cases) {
        const GridFileReading reading = readOds(table(row(c.cell)));
        ASSERT_EQ(reading.kind, GridFileKind::workbook) << c.cell;
        EXPECT_EQ(reading.sheet.text, std::string(c.text) + "\n") << c.cell;
    }
}

TEST(OdsSheetTest, ParagraphsAndLineBreaksReadAsBlanksAndAreNamed) {
    const GridFileReading reading = readOds(table(
        row(cell("<text:p>Name</text:p>")) + row(cell("<text:p>Kit</text:p><text:p>Ray</text:p>")) +
        row(cell("<text:p>Pat<text:line-break/>Kim</text:p>")) + row(cell("<text:p>Lee, Ann</text:p>"))));
    // A line feed kept inside a cell would start a new grid line, so both kinds of break become
    // one blank and rows 2 and 3 are listed instead. The comma of row 4 stays in the text and is
    // only reported.
    EXPECT_EQ(reading.sheet.text, "Name\nKit Ray\nPat Kim\nLee, Ann\n");
    EXPECT_EQ(reading.sheet.linesWithLineBreak, (std::vector<std::int64_t>{2, 3}));
    EXPECT_EQ(reading.sheet.linesWithComma, (std::vector<std::int64_t>{4}));
}

TEST(OdsSheetTest, RepeatedRowsRepeatAndTrailingEmptyRowsCostNothing) {
    const std::string rows =
        row(cell("<text:p>Track</text:p>")) +
        "<table:table-row table:number-rows-repeated=\"2\">" + cell("<text:p>Drama</text:p>") +
        cell("<text:p>1</text:p>") + "</table:table-row>" +
        "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell "
        "table:number-columns-repeated=\"1024\"/></table:table-row>" +
        row(cell("<text:p>Music</text:p>")) +
        "<table:table-row table:number-rows-repeated=\"1048570\"><table:table-cell "
        "table:number-columns-repeated=\"16384\"/></table:table-row>";
    // Rows with content are padded to three cells, while the two empty rows before Music become
    // bare line feeds. Music is row 1 + 2 + 2 + 1 = 6, so the 1048570 empty rows after it end
    // exactly on row 1048576, the last a sheet has, and leave no lines.
    const GridFileReading reading = readOds(table(rows), 3);
    ASSERT_EQ(reading.kind, GridFileKind::workbook);
    EXPECT_EQ(reading.sheet.text, "Track,,\nDrama,1,\nDrama,1,\n\n\nMusic,,\n");
}

TEST(OdsSheetTest, OnlyTheFirstTableIsTheGrid) {
    // The table-shapes element comes first and its name begins like that of a table, but it must
    // not be taken for one.
    const GridFileReading reading =
        readOds("<table:table-shapes/>" + table(row(cell("<text:p>first</text:p>"))) +
                table(row(cell("<text:p>second</text:p>"))));
    EXPECT_EQ(reading.sheet.text, "first\n");
}

// Repeats that would fill the memory reach past a sheet's last row first.
TEST(OdsSheetTest, RepeatsPastTheLastRowAreRefused) {
    // The repeated row holds text, so it cannot be dropped as empty rows at the end are.
    const std::string huge = "<table:table-row table:number-rows-repeated=\"2000000000\">" +
                             cell("<text:p>Drama</text:p>") + "</table:table-row>";
    EXPECT_EQ(readOds(table(huge)).kind, GridFileKind::sheetPastLastRow);
}

}  // namespace
