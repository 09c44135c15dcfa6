#include "check/row_findings.h"

#include <algorithm>

#include "check/row_cells.h"
#include "input/byte_scan.h"
#include "input/canceled_mark.h"
#include "input/grid_number.h"

namespace {

// A spreadsheet quotes a cell that holds a comma; here the comma still
// splits it, and the quote is left at the start of a cell.
bool hasQuotedCell(std::string_view line) {
    // Nearly every row has no quote at all.
    if (line.find('"') == std::string_view::npos) return false;
    if (!line.empty() && line.front() == '"') return true;
    for (std::size_t comma = line.find(','); comma != std::string_view::npos;
         comma = line.find(',', comma + 1)) {
        if (comma + 1 < line.size() && line[comma + 1] == '"') return true;
    }
    return false;
}

// A canceled track is never sorted into, so its numbers do not matter.
std::optional<std::string> numberFinding(std::string_view line, const GridShape& grid,
                                         std::int64_t lineNumber) {
    const TrackCells cells = trackCellsOf(line);
    if (holdsCanceledMark(cells.name)) return std::nullopt;
    const std::optional<int> minimum = readGridNumber(cells.minimum);
    if (!minimum) {
        return lineLabel(lineNumber, grid) +
               " has no number as its minimum. Write 0 for no minimum.\n";
    }
    const std::optional<int> maximum = readGridNumber(cells.rest);
    if (!maximum) return lineLabel(lineNumber, grid) + " has no number as its maximum.\n";
    // Such a track can never run within its bounds, yet nothing later
    // would say so.
    if (*minimum > *maximum) {
        return lineLabel(lineNumber, grid) + " has a minimum above its maximum.\n";
    }
    return std::nullopt;
}

std::optional<std::string> cellFinding(const GridShape& grid, const LineContext& context) {
    if (context.cellHeldComma) {
        return lineLabel(context.lineNumber, grid) +
               " has a cell with a comma in it, which this format cannot read. Remove the comma "
               "from that cell.\n";
    }
    if (context.cellHeldLineBreak) {
        return lineLabel(context.lineNumber, grid) +
               " has a cell with a line break in it. Remove the line break from that cell.\n";
    }
    return std::nullopt;
}

bool hasNoName(std::string_view line) { return isBlankCell(nameCellOf(line)); }

}  // namespace

std::string lineLabel(std::int64_t lineNumber, const GridShape& grid) {
    return "Line " + std::to_string(lineNumber) + " of the " + grid.name;
}


std::optional<std::string> rowFinding(std::string_view line, const GridShape& grid,
                                      const LineContext& context) {
    const std::int64_t lineNumber = context.lineNumber;
    if (line.find_first_not_of(',') == std::string_view::npos) {
        // A cleared spreadsheet row in the middle would load as a nameless
        // record, or swallow the row after it.
        if (line.empty() || !context.beforeLastContent) return std::nullopt;
        return lineLabel(lineNumber, grid) + " is an empty row. Delete that row.\n";
    }
    if (std::optional<std::string> finding = cellFinding(grid, context)) return finding;
    const std::size_t commas = countByte(line, ',');
    if (commas < grid.recordCommas) {
        std::string finding = lineLabel(lineNumber, grid) + " has " + std::to_string(commas) +
                              " commas; every row needs at least " +
                              std::to_string(grid.recordCommas) + ".";
        return finding + (grid.isTrackGrid ? "\n" : " Add an empty column after Choice 5.\n");
    }
    if (hasQuotedCell(line)) {
        return lineLabel(lineNumber, grid) +
               " has a cell in double quotes, which this format cannot read. Remove the commas "
               "and quotes from that cell.\n";
    }
    if (hasNoName(line)) {
        return lineLabel(lineNumber, grid) +
               (grid.isTrackGrid ? " has no track name." : " has no name.") +
               " Write it in the first cell, or delete the row.\n";
    }
    if (grid.isTrackGrid) return numberFinding(line, grid, lineNumber);
    return std::nullopt;
}
