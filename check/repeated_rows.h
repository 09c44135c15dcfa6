#ifndef MULVO_CHECK_REPEATED_ROWS_H
#define MULVO_CHECK_REPEATED_ROWS_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// Participant rows entered twice: a camper listed twice would be sorted
// twice and take two places. Two rows are one participant when their first
// ten cells match, letter case and trailing blanks aside; the notes after
// them may differ.
class RepeatedRows {
public:
    // Rows are given as lines of this grid text, which must outlive this.
    explicit RepeatedRows(std::string_view gridText) : text_(gridText) {}

    // The first earlier row that this line (at `offset` in the grid text,
    // found by the row check to be fine, on line `lineNumber`) repeats;
    // otherwise none, and the line is remembered. Lines of bare commas or
    // none at all are no participant.
    std::optional<std::int64_t> earlierRow(std::string_view line, std::size_t offset,
                                           std::int64_t lineNumber);

private:
    struct Row {
        std::int64_t lineNumber;
        std::size_t offset;
    };

    std::string_view text_;
    std::unordered_multimap<std::size_t, Row> rows_;  // by the hash of their key
    std::string key_, earlierKey_;
};

// The finding for line L, which repeats line E.
std::string repeatedRowFinding(std::string_view line, std::int64_t lineNumber,
                               std::int64_t earlierLine);

#endif
