#include "input/camp_grids.h"

#include <algorithm>

namespace {

// A classic Mac save ends its lines with CR alone; with not a single LF
// in the file, each CR can only be a line end.
void readLoneCarriageReturnsAsLineEnds(GridText& grid) {
    const std::string_view text = grid.text();
    if (text.find('\r') == std::string_view::npos || text.find('\n') != std::string_view::npos) {
        return;
    }
    auto lines = std::make_shared<std::string>(text);
    std::replace(lines->begin(), lines->end(), '\r', '\n');
    grid.bytes = std::move(lines);
}

}  // namespace

GridText readGrid(const GridSource& source, std::size_t rowCells) {
    GridText grid = source.read();
    if (!grid.opened) return grid;
    GridFileReading reading = readGridFile(grid.text(), rowCells);
    grid.kind = reading.kind;
    grid.refusedLine = reading.line;
    switch (reading.kind) {
    case GridFileKind::text:
        readLoneCarriageReturnsAsLineEnds(grid);
        break;
    case GridFileKind::workbook:
        grid.bytes = std::make_shared<const std::string>(std::move(reading.sheet.text));
        grid.linesWithComma = std::move(reading.sheet.linesWithComma);
        grid.linesWithLineBreak = std::move(reading.sheet.linesWithLineBreak);
        break;
    default:
        // The row check names what the file is; counted and loaded, it is
        // an empty grid.
        grid.bytes = std::make_shared<const std::string>();
        break;
    }
    return grid;
}
