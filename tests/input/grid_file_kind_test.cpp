// Which grid files are workbooks, judged by their bytes, and which of them
// cannot be read.
#include "input/grid_file_kind.h"

#include <gtest/gtest.h>

#include <string>

#include "input/zip_archive.h"
#include "input/zip_builder.h"
#include "test_support.h"

namespace {

std::string fixture(const std::string& name) {
    return readFile(fixturePath("input/fixtures/workbooks/" + name));
}

TEST(GridFileKindTest, RecognisedByContent) {
    const struct {
        std::string bytes;
        GridFileKind kind;
    } cases[] = {
        {"Track,Min,Max\nDrama,1,4\n", GridFileKind::text},
        {"", GridFileKind::text},
        {std::string("\xFF\xFET\0r\0", 6), GridFileKind::text},  // UTF-16 is the row check's
        {"PK but only text", GridFileKind::text},
        {fixture("track_a_libreoffice.xlsx"), GridFileKind::workbook},
        {fixture("track_a_libreoffice.ods"), GridFileKind::workbook},
        {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 and the rest", GridFileKind::oldStyleWorkbook},
        {"\x89PNG\r\n\x1A\n", GridFileKind::notASpreadsheet},
        {"\xFF\xD8\xFF\xE0", GridFileKind::notASpreadsheet},
        {"GIF89a", GridFileKind::notASpreadsheet},
        {"%PDF-1.7\n", GridFileKind::notASpreadsheet},
        {zipBytes({{"notes.txt", "hello"}}), GridFileKind::notASpreadsheet},
        {zipBytes({{"mimetype", "application/vnd.oasis.opendocument.text"},
                   {"content.xml", "<x/>"}}),
         GridFileKind::notASpreadsheet},
        {std::string("PK\x05\x06", 4) + std::string(18, '\0'), GridFileKind::notASpreadsheet},
        {std::string("PK\x03\x04", 4) + "damaged", GridFileKind::unreadableWorkbook},
        {fixture("track_a_libreoffice.xlsx").substr(0, 3000), GridFileKind::unreadableWorkbook},
        {zipBytes({{"xl/workbook.xml", "<workbook><sheets>"}}), GridFileKind::unreadableWorkbook},
        {zipBytes({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}}),
         GridFileKind::unreadableWorkbook},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readGridFile(c.bytes, kTrackRowCells).kind, c.kind) << c.bytes.substr(0, 12);
    }
}

// About a megabyte whose content unpacks past the limit: a zip bomb, named
// as such rather than as a damaged workbook.
TEST(GridFileKindTest, AZipBombIsRefusedAsOversized) {
    const std::string bomb =
        zipWithZeros({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}},
                     "content.xml", ZipArchive::kUnpackLimit + 1);
    ASSERT_LT(bomb.size(), std::size_t{2} << 20);
    EXPECT_EQ(readGridFile(bomb, kTrackRowCells).kind, GridFileKind::oversizedWorkbook);
}

// Whatever an entry's header claims, unpacking stops at the limit.
TEST(GridFileKindTest, UnpackingStopsAtTheLimit) {
    const std::string archiveBytes = zipWithZeros({}, "content.xml", 200000);
    const ZipArchive archive(archiveBytes);
    std::size_t seen = 0;
    const auto count = [&seen](std::string_view piece) {
        seen += piece.size();
        return true;
    };
    EXPECT_EQ(archive.read("content.xml", count, 100000), ZipArchive::ReadResult::tooLarge);
    EXPECT_LE(seen, 100000u);
    seen = 0;
    EXPECT_EQ(archive.read("content.xml", count), ZipArchive::ReadResult::done);
    EXPECT_EQ(seen, 200000u);
}

}  // namespace
