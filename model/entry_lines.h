#ifndef MULVO_MODEL_ENTRY_LINES_H
#define MULVO_MODEL_ENTRY_LINES_H

#include <cstddef>
#include <cstdint>
#include <vector>

// The grid line (the title row being line 1, as a spreadsheet numbers its
// rows) on which each loaded entry's record begins, indexed like its table
// from 1, so the report can tell the organiser where to look.
struct EntryLines {
    std::vector<std::int64_t> campers;
    std::vector<std::int64_t> adults;
    std::vector<std::int64_t> trackAs;
    std::vector<std::int64_t> trackBs;
};

// The line of an entry. Tables built without a grid (a test's) have no
// lines; entry N then stands for line N + 1, as in a grid of those rows.
inline std::int64_t gridLineOf(const std::vector<std::int64_t>& lines, int entry) {
    const auto at = static_cast<std::size_t>(entry);
    if (entry > 0 && at < lines.size() && lines[at] > 0) return lines[at];
    return static_cast<std::int64_t>(entry) + 1;
}

#endif
