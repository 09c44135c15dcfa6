// Feeds arbitrary bytes to the workbook readers as a grid file and checks
// that what comes out is grid text the readers can take: whole lines, rows
// padded to the grid's cells, and findings that name lines of that text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "input/grid_file_kind.h"

namespace {

void require(bool holds) {
    if (!holds) __builtin_trap();
}

void requireLinesIn(const std::vector<std::int64_t>& lines, std::int64_t lineCount) {
    require(std::is_sorted(lines.begin(), lines.end()));
    for (std::int64_t line : lines) require(line >= 1 && line <= lineCount);
}

void checkSheet(const SheetText& sheet, std::size_t rowCells) {
    const std::string& text = sheet.text;
    require(text.empty() || text.back() == '\n');
    require(text.find('\r') == std::string::npos);
    require(text.size() < 2 || text[text.size() - 2] != '\n');  // no trailing empty rows
    std::int64_t lineCount = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line(text.data() + start, end - start);
        const auto commas = static_cast<std::size_t>(std::count(line.begin(), line.end(), ','));
        require(line.empty() || commas + 1 >= rowCells);
        ++lineCount;
        start = end + 1;
    }
    requireLinesIn(sheet.linesWithComma, lineCount);
    requireLinesIn(sheet.linesWithLineBreak, lineCount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (std::size_t rowCells : {kParticipantRowCells, kTrackRowCells}) {
        const GridFileReading reading = readGridFile(bytes, rowCells);
        if (reading.kind == GridFileKind::workbook) checkSheet(reading.sheet, rowCells);
        else require(reading.sheet.text.empty());
        // Only a refused cell names a line, and that line is on the sheet.
        const bool namesACell = reading.kind == GridFileKind::cellPastLastColumn ||
                                reading.kind == GridFileKind::cellTooLong;
        require(namesACell ? reading.line >= 1 && reading.line <= kSheetRows : reading.line == 0);
    }
    return 0;
}
