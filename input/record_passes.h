#ifndef MULVO_INPUT_RECORD_PASSES_H
#define MULVO_INPUT_RECORD_PASSES_H

#include "input/grid_reader.h"

// The loaders read a grid once for each kind of row it holds, record by
// record after the header. A Record reads itself with read(GridReader&) and
// fills a table entry with fill(Entry&).

// For the kind that an empty record belongs to: records past the end of the
// grid are empty, so the pass always fills entries 1 to count, and the
// clean-up drops the empty entries at the end.
template <typename Record, typename Entry, typename Wanted>
void fillEveryEntry(const GridText& text, Entry* table, int count, Wanted wanted) {
    GridReader grid(text);
    grid.skipLine();
    Record record;
    for (int entry = 1; entry <= count;) {
        record.read(grid);
        if (wanted(record)) record.fill(table[entry++]);
    }
}

// For the kind an empty record never belongs to: the pass stops where the
// grid ends and keeps only the rows it found, since a row short of commas
// can hide one the census counted. Returns how many it found.
template <typename Record, typename Entry, typename Wanted>
int fillFoundEntries(const GridText& text, Entry* table, int count, Wanted wanted) {
    GridReader grid(text);
    grid.skipLine();
    Record record;
    int filled = 0;
    while (filled < count && !grid.atEnd()) {
        record.read(grid);
        if (wanted(record)) record.fill(table[++filled]);
    }
    return filled;
}

#endif
