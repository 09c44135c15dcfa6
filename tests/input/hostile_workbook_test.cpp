// Workbooks made to cost a reader far more than their few kilobytes, or
// protected by a password: each is refused at once with its own reason,
// never by growing the program.
#include <gtest/gtest.h>

#include "allocation_trap.h"
#include "input/grid_file_kind.h"
#include "input/hostile_workbooks.h"
#include "input/zip_builder.h"

namespace {

// Far below what the old readers took for these (a gigabyte of empty
// lines, a 900 MB cell), and above anything the refusals need.
constexpr std::size_t kNoAllocationFrom = std::size_t{8} << 20;

TEST(HostileWorkbook, EachIsRefusedAtOnceWithItsReason) {
    for (const HostileWorkbook& workbook : hostileWorkbooks()) {
        SCOPED_TRACE(workbook.name);
        EXPECT_LT(workbook.bytes.size(), 4096u);
        for (std::size_t rowCells : {kParticipantRowCells, kTrackRowCells}) {
            GridFileReading reading;
            {
                AllocationTrap trap(kNoAllocationFrom);
                reading = readGridFile(workbook.bytes, rowCells);
                EXPECT_EQ(trap.sprung(), 0);
            }
            EXPECT_EQ(reading.kind, workbook.kind);
            EXPECT_EQ(reading.line, workbook.line);
            EXPECT_TRUE(reading.sheet.text.empty());
        }
    }
}

std::string cellOf(const std::string& text) {
    return "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>" + text + "</t></is></c></row>";
}

// A spreadsheet's own limits are read, one past them is refused: the
// longest cell (counted in characters, not bytes), the last column, the
// last row.
TEST(HostileWorkbook, SpreadsheetLimitsThemselvesAreRead) {
    std::string longest;
    for (int i = 0; i < 32767; ++i) longest += "\xC3\xA9";  // é
    struct Case {
        const char* what;
        std::string sheet;
        GridFileKind kind;
    } cases[] = {
        {"32,767 characters", cellOf(longest), GridFileKind::workbook},
        {"32,768 characters", cellOf(longest + "x"), GridFileKind::cellTooLong},
        {"column XFD", "<row r=\"2\"><c r=\"XFD2\"><v>1</v></c></row>", GridFileKind::workbook},
        {"row 1,048,576", "<row r=\"1048576\"><c><v>1</v></c></row>", GridFileKind::workbook},
        {"row 1,048,577", "<row r=\"1048577\"><c><v>1</v></c></row>",
         GridFileKind::sheetPastLastRow},
        {"an empty cell past XFD", "<row r=\"2\"><c r=\"A2\"><v>1</v></c><c r=\"XFE2\"/></row>",
         GridFileKind::workbook},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readGridFile(xlsxWithSheet(c.sheet), kTrackRowCells).kind, c.kind) << c.what;
    }
}

// Small files that unpack to many times their size: five million empty
// cells, and one long shared string in every cell of a thousand rows (350
// MB of grid text).
TEST(HostileWorkbook, SmallFilesThatUnpackFarPastTheirSizeAreRefused) {
    std::string emptyCells = "<row r=\"1\">";
    for (int i = 0; i < 5 * 1000 * 1000; ++i) emptyCells += "<c/>";
    emptyCells += "</row>";
    std::string sharedEverywhere;
    for (int row = 1; row <= 1000; ++row) {
        sharedEverywhere += "<row r=\"" + std::to_string(row) + "\">";
        for (int cell = 0; cell < 11; ++cell) sharedEverywhere += "<c t=\"s\"><v>0</v></c>";
        sharedEverywhere += "</row>";
    }
    const std::string workbooks[] = {
        xlsxWithSheet(emptyCells),
        xlsxWithSheet(sharedEverywhere, "<si><t>" + std::string(32000, 'y') + "</t></si>"),
    };
    for (const std::string& workbook : workbooks) {
        EXPECT_LT(workbook.size(), std::size_t{1} << 20);
        EXPECT_EQ(readGridFile(workbook, kParticipantRowCells).kind,
                  GridFileKind::oversizedWorkbook);
    }
}

}  // namespace
