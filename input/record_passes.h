#ifndef MULVO_INPUT_RECORD_PASSES_H
#define MULVO_INPUT_RECORD_PASSES_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "input/grid_reader.h"

// The loaders read a grid once for each kind of row it holds, record by
// record after the header. A Record reads itself with read(GridReader&) and
// fills a table entry with fill(Entry&). Each pass also notes, in `lines`,
// the grid line on which each entry's record began.

// For the kind that an empty record belongs to: records past the end of the
// grid are empty, so the pass always fills entries 1 to count, and the
// clean-up drops the empty entries at the end.
template <typename Record, typename Entry, typename Wanted>
void fillEveryEntry(const GridText& text, Entry* table, int count, Wanted wanted,
                    std::vector<std::int64_t>& lines) {
    GridReader grid(text);
    grid.skipLine();
    lines.assign(static_cast<std::size_t>(count > 0 ? count : 0) + 1, 0);
    Record record;
    for (int entry = 1; entry <= count;) {
        const std::int64_t begins = grid.lineNumber();
        record.read(grid);
        if (!wanted(record)) continue;
        lines[static_cast<std::size_t>(entry)] = begins;
        record.fill(table[entry++]);
    }
}

// For the kind an empty record never belongs to: the pass stops where the
// grid ends and keeps only the rows it found, since a row short of commas
// can hide one the census counted. Returns how many it found.
template <typename Record, typename Entry, typename Wanted>
int fillFoundEntries(const GridText& text, Entry* table, int count, Wanted wanted,
                     std::vector<std::int64_t>* lines = nullptr) {
    GridReader grid(text);
    grid.skipLine();
    if (lines) lines->assign(1, 0);
    Record record;
    int filled = 0;
    while (filled < count && !grid.atEnd()) {
        const std::int64_t begins = grid.lineNumber();
        record.read(grid);
        if (!wanted(record)) continue;
        record.fill(table[++filled]);
        if (lines) lines->push_back(begins);
    }
    return filled;
}

#endif
