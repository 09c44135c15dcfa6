#include "check/repeated_rows.h"

#include <functional>

#include "check/row_cells.h"
#include "check/row_findings.h"
#include "input/canceled_mark.h"

namespace {

constexpr std::size_t kComparedCells = 10;

// The first ten cells, each without its trailing blanks and with its
// letters lowered, each closed by a comma: equal keys are equal rows under
// caseInsCompare, cell by cell.
void keyOf(std::string_view line, std::string& key) {
    key.clear();
    for (std::string_view cell : commaEndedCells(line, kComparedCells)) {
        for (char c : withoutTrailingBlanks(cell)) {
            key.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        }
        key.push_back(',');
    }
}

}  // namespace

std::optional<std::int64_t> RepeatedRows::earlierRow(std::string_view line, std::size_t offset,
                                                     std::int64_t lineNumber) {
    if (line.find_first_not_of(',') == std::string_view::npos) return std::nullopt;
    keyOf(line, key_);
    const std::size_t hash = std::hash<std::string_view>()(key_);
    auto [first, last] = rows_.equal_range(hash);
    for (auto row = first; row != last; ++row) {
        // The earlier row's first ten cells stand in the grid text as they
        // did in its line: only a line's end is read differently.
        keyOf(text_.substr(row->second.offset), earlierKey_);
        if (earlierKey_ == key_) return row->second.lineNumber;
    }
    rows_.emplace(hash, Row{lineNumber, offset});
    return std::nullopt;
}

std::string repeatedRowFinding(std::string_view line, std::int64_t lineNumber,
                               std::int64_t earlierLine) {
    return lineLabel(lineNumber, kParticipantGrid) + " repeats line " +
           std::to_string(earlierLine) + " (" +
           std::string(withoutTrailingBlanks(nameCellOf(line))) + "). Delete one of them.\n";
}
