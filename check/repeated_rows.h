#ifndef MULVO_CHECK_REPEATED_ROWS_H
#define MULVO_CHECK_REPEATED_ROWS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Participant rows entered twice: a camper listed twice would be sorted
// twice and take two places. Two rows are one participant when their first
// ten cells match, letter case and trailing blanks aside; the notes after
// them may differ.
class RepeatedRows {
public:
    // Rows are given as lines of this grid text, which must outlive this.
    explicit RepeatedRows(std::string_view gridText) : text_(gridText) {}

    // Remembers a line (at `offset` in the grid text, on line `lineNumber`)
    // that the row check found fine. Lines of bare commas or none at all
    // are no participant.
    void add(std::string_view line, std::size_t offset, std::int64_t lineNumber);

    struct Repeat {
        std::int64_t lineNumber;
        std::int64_t earlierLine;  // the first of the rows it repeats
        std::size_t offset;
        std::string finding;
    };
    // Every remembered row that repeats an earlier one, in line order; the
    // findings of the first `described` only (the rest are counted).
    std::vector<Repeat> repeats(std::size_t described);

private:
    // A row by the hash of its first ten cells; only its place in the grid
    // text is kept, so a big grid costs a few bytes a row. A grid is at most
    // 1 GiB, so both fit in 32 bits.
    struct Row {
        std::uint64_t hash;
        std::uint32_t lineNumber;
        std::uint32_t offset;
    };

    static void sortByHash(std::vector<Row>& rows);

    std::string_view text_;
    std::vector<Row> rows_;
    std::string written_;  // a row as it is hashed, where it must be rewritten
};

#endif
