// The cell text of .xlsx sheets written by hand, each rule on its own.
#include <gtest/gtest.h>

#include <string>

#include "input/grid_file_kind.h"
#include "input/zip_builder.h"

namespace {

// Puts the rows into a minimal workbook and reads it back. With the default rowCells of 1, a row
// that has a cell gets no padding.
GridFileReading readXlsx(const std::string& sheetData, const std::string& shared = "",
                         std::size_t rowCells = 1) {
    return readGridFile(xlsxWithSheet(sheetData, shared), rowCells);
}

TEST(XlsxSheetTest, CellTextByType) {
    // Shared string 1 is split into formatted runs that must be joined to "Archery". Its phonetic
    // reading in rPh is also in a t element but must stay out of the text.
    const std::string shared =
        "<si><t>Drama</t></si>"
        "<si><r><t>Ar</t></r><r><rPr><b/></rPr><t>chery</t></r>"
        "<rPh sb=\"0\" eb=\"2\"><t>アーチェリー</t></rPh><phoneticPr fontId=\"1\"/></si>";
    // A formula cell gives its stored value, not the formula, and is empty if no value is stored.
    // A reference such as D1 after A1 leaves two empty cells between them, hence "x,,,4"; a cell
    // without a reference comes right after the one before it.
    const struct {
        const char* cell;
        const char* text;
    } cases[] = {
        {"<c r=\"A1\" t=\"s\"><v>0</v></c>", "Drama"},
        {"<c r=\"A1\" t=\"s\"><v>1</v></c>", "Archery"},
        {"<c r=\"A1\" t=\"inlineStr\"><is><r><t>Mu</t></r><r><t xml:space=\"preserve\">sic "
         "</t></r></is></c>",
         "Music "},
        {"<c r=\"A1\" t=\"str\"><f>A2&amp;\"x\"</f><v>Soccer</v></c>", "Soccer"},
        {"<c r=\"A1\" t=\"b\"><v>1</v></c>", "TRUE"},
        {"<c r=\"A1\" t=\"b\"><f>1=2</f><v>0</v></c>", "FALSE"},
        {"<c r=\"A1\" t=\"e\"><f>VLOOKUP(A2,B:C,2)</f><v>#N/A</v></c>", "#N/A"},
        {"<c r=\"A1\"><v>12.0</v></c>", "12"},
        {"<c r=\"A1\" t=\"n\"><v>1.2E1</v></c>", "12"},
        {"<c r=\"A1\"><f>2*6</f><v>12</v></c>", "12"},
        {"<c r=\"A1\"><v>7.5</v></c>", "7.5"},
        {"<c r=\"A1\" s=\"3\"/><c r=\"B1\" t=\"inlineStr\"><is><t>x</t></is></c>", ",x"},
        {"<c r=\"A1\" t=\"inlineStr\"><is><t>x</t></is></c><c r=\"D1\"><v>4</v></c>", "x,,,4"},
        {"<c t=\"inlineStr\"><is><t>x</t></is></c><c><v>4</v></c>", "x,4"},
        {"<c t=\"s\"/><c t=\"str\"><f>A1</f></c><c t=\"e\"><v>#REF!</v></c>", ",,#REF!"},
        {"<c t=\"d\"><v>2026-07-01T00:00:00</v></c>", "2026-07-01T00:00:00"},
        // A reference past the last column is taken for none: the cell follows.
        {"<c r=\"B1\"><v>1</v></c><c r=\"ZZZZZZZZZZZZZZZ1\"><v>2</v></c>", ",1,2"},
    };
    for (const auto& c : cases) {
        const GridFileReading reading = readXlsx(std::string("<row r=\"1\">") + c.cell + "</row>",
                                                 shared);
        ASSERT_EQ(reading.kind, GridFileKind::workbook) << c.cell;
        // The line break at the end belongs to the row, so the table above lists the bare cells.
        EXPECT_EQ(reading.sheet.text, std::string(c.text) + "\n") << c.cell;
    }
}

TEST(XlsxSheetTest, RowsBecomeLinesOfPaddedCells) {
    const GridFileReading reading = readXlsx(
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Track</t></is></c></row>"
        "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>Drama</t></is></c><c r=\"B3\"><v>1</v>"
        "</c><c r=\"C3\"><v>4</v></c><c r=\"D3\"><v>9</v></c></row>"
        "<row r=\"4\"><c r=\"A4\" s=\"1\"/></row>"
        "<row r=\"9\" spans=\"1:3\"/>",
        "", 3);
    ASSERT_EQ(reading.kind, GridFileKind::workbook);
    // Row 1 is padded to three cells, while row 3 keeps its fourth. The missing row 2 becomes an
    // empty line so that later line numbers still match the sheet. Rows 4 and 9 hold no text and,
    // being at the end, give no lines.
    EXPECT_EQ(reading.sheet.text, "Track,,\n\nDrama,1,4,9\n");
}

TEST(XlsxSheetTest, CellsWithCommasAndLineBreaksAreNamedByLine) {
    const GridFileReading reading = readXlsx(
        "<row r=\"1\"><c t=\"inlineStr\"><is><t>Name</t></is></c></row>"
        "<row r=\"2\"><c t=\"inlineStr\"><is><t>Lee, Ann</t></is></c></row>"
        "<row r=\"3\"><c t=\"inlineStr\"><is><t>Kit\nRay</t></is></c></row>"
        "<row r=\"4\"><c t=\"inlineStr\"><is><t>Pat\r\nKim, Jo</t></is></c></row>");
    // Commas stay in the text unquoted, so the list of lines is what tells them from cell borders.
    // A line break becomes one blank, also when it is the pair \r\n, which keeps one sheet row on
    // one line.
    EXPECT_EQ(reading.sheet.text, "Name\nLee, Ann\nKit Ray\nPat Kim, Jo\n");
    EXPECT_EQ(reading.sheet.linesWithComma, (std::vector<std::int64_t>{2, 4}));
    EXPECT_EQ(reading.sheet.linesWithLineBreak, (std::vector<std::int64_t>{3, 4}));
}

TEST(XlsxSheetTest, BrokenPartsMakeTheWorkbookUnreadable) {
    // No shared strings are passed here, so index 5 points at nothing. The other sheets have an
    // index that is no number, an unclosed cell and an undeclared entity.
    const char* sheets[] = {
        "<row r=\"1\"><c t=\"s\"><v>5</v></c></row>",  // no such shared string
        "<row r=\"1\"><c t=\"s\"><v>x</v></c></row>",
        "<row r=\"1\"><c><v>1</v></row>",              // malformed XML
        "<row r=\"1\">&undefined;</row>",
    };
    for (const char* sheet : sheets) {
        // One bad cell makes the whole workbook unreadable instead of giving a partly filled
        // sheet.
        EXPECT_EQ(readXlsx(sheet).kind, GridFileKind::unreadableWorkbook) << sheet;
    }
}

}  // namespace
