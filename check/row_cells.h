#ifndef MULVO_CHECK_ROW_CELLS_H
#define MULVO_CHECK_ROW_CELLS_H

#include <cstddef>
#include <string_view>
#include <vector>

// A grid line's cells as the comma cuts them, for the row check.

// Only the space is a blank, as in the clean-up after loading.
inline std::string_view withoutTrailingBlanks(std::string_view text) {
    const std::size_t kept = text.find_last_not_of(' ');
    return kept == std::string_view::npos ? std::string_view() : text.substr(0, kept + 1);
}

// Empty, or blanks only.
inline bool isBlankCell(std::string_view cell) {
    return cell.find_first_not_of(' ') == std::string_view::npos;
}

// The cells ended by the line's first `count` commas (fewer when the line
// has fewer commas).
inline std::vector<std::string_view> commaEndedCells(std::string_view line, std::size_t count) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (cells.size() < count) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) break;
        cells.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    return cells;
}

// A track row: its name and minimum, and the rest of the line that holds
// the maximum.
struct TrackCells {
    std::string_view name, minimum, rest;
};

// For a line with at least two commas.
inline TrackCells trackCellsOf(std::string_view line) {
    const std::size_t first = line.find(',');
    const std::size_t second = line.find(',', first + 1);
    return {line.substr(0, first), line.substr(first + 1, second - first - 1),
            line.substr(second + 1)};
}

#endif
