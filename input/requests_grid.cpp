/*
 * Cuts the requests grid after its title row into trimmed cells, one row per line. GridReader
 * supplies the lines and their numbers, rowOf cuts each line, and rows left without cells are
 * dropped.
 */
#include "input/requests_grid.h"

#include <string_view>

#include "input/grid_reader.h"
#include "model/blanks.h"

namespace {

RequestRow rowOf(std::string_view line, std::int64_t lineNumber) {
    RequestRow row;
    row.line = lineNumber;
    std::size_t start = 0;
    // The bound includes the line's length, so "a," yields an empty second cell at start 2 before
    // start 3 ends the loop.
    while (start <= line.size()) {
        std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) comma = line.size();
        std::string_view cell = trimmedOfBlanks(line.substr(start, comma - start));
        row.quotedCell = row.quotedCell || (!cell.empty() && cell.front() == '"');
        row.cells.emplace_back(cell);
        start = comma + 1;
    }
    // A spreadsheet saves a short row with the empty cells of the longest.
    while (!row.cells.empty() && row.cells.back().empty()) row.cells.pop_back();
    return row;
}

}  // namespace

std::vector<RequestRow> readRequestRows(const GridText& grid) {
    std::vector<RequestRow> rows;
    GridReader reader(grid);
    reader.skipLine();  // the titles are the organiser's own
    std::string line;
    // The number is taken before readLine moves past the line.
    for (std::int64_t lineNumber = reader.lineNumber(); reader.readLine(line);
         lineNumber = reader.lineNumber()) {
        RequestRow row = rowOf(line, lineNumber);
        if (!row.cells.empty()) rows.push_back(std::move(row));
    }
    return rows;
}
