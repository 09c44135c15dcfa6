// Workbooks saved by real spreadsheet programs read byte for byte as the
// same program's CSV save of them (see fixtures/workbooks/make_fixtures.sh).
#include <gtest/gtest.h>

#include <string>

#include "input/grid_file_kind.h"
#include "test_support.h"

namespace {

// One workbook and the number of cells its rows are padded to, which differs between participant
// and track grids.
struct SavedWorkbook {
    const char* file;
    std::size_t rowCells;
};

class SavedWorkbookTest : public ::testing::TestWithParam<SavedWorkbook> {};

TEST_P(SavedWorkbookTest, ReadsAsItsCsvSave) {
    const std::string path =
        fixturePath(std::string("input/fixtures/workbooks/") + GetParam().file);
    const GridFileReading reading = readGridFile(readFile(path), GetParam().rowCells);
    ASSERT_EQ(reading.kind, GridFileKind::workbook);
    // The expected text lies beside the workbook under its full name plus .csv, so a new fixture
    // needs both files.
    EXPECT_EQ(reading.sheet.text, readFile(path + ".csv"));
    // A cell with a comma or a line break would be listed here, so the fixtures must hold neither.
    EXPECT_TRUE(reading.sheet.linesWithComma.empty());
    EXPECT_TRUE(reading.sheet.linesWithLineBreak.empty());
}

// Pairs participant and track grids with two writers, LibreOffice and openpyxl; LibreOffice also
// supplies the .ods files.
INSTANTIATE_TEST_SUITE_P(
    Writers, SavedWorkbookTest,
    ::testing::Values(SavedWorkbook{"participants_libreoffice.xlsx", kParticipantRowCells},
                      SavedWorkbook{"participants_libreoffice.ods", kParticipantRowCells},
                      SavedWorkbook{"participants_openpyxl.xlsx", kParticipantRowCells},
                      SavedWorkbook{"track_a_libreoffice.xlsx", kTrackRowCells},
                      SavedWorkbook{"track_a_libreoffice.ods", kTrackRowCells},
                      SavedWorkbook{"track_a_openpyxl.xlsx", kTrackRowCells}));

}  // namespace
