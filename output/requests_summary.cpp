/*
 * Writes a three-column table whose length follows the figures: a heading, two fixed rows, then a
 * row for each kind of pair asked for.
 */
#include "output/requests_summary.h"

namespace {

void keptRow(SheetWriter& cells, lxw_row_t row, lxw_col_t column, const char* requests,
             long long kept, long long asked) {
    cells.text(row, column, requests);
    cells.number(row, column + 1, static_cast<double>(kept));
    cells.number(row, column + 2, static_cast<double>(asked));
}

}  // namespace

void writeRequestsTable(SheetWriter& cells, const WorkbookFormats& formats,
                        const SortFigures& figures, lxw_row_t row, lxw_col_t column) {
    lxw_col_t title = column;
    for (const char* text : {"Requests", "Kept", "Asked"}) {
        cells.text(row, title++, text, formats.header);
    }
    // requestsKept must be set, since it is read untested; pairsKept may be missing, which ends
    // the table after the two fixed rows.
    const RequestsKept& kept = *figures.requestsKept;
    keptRow(cells, row + 1, column, "Pins", kept.pinsKept, kept.pins);
    keptRow(cells, row + 2, column, "Only rules", kept.rulesKept, kept.rules);
    if (!figures.pairsKept) return;
    // Each pair is a wish in each track time, as the report counts it.
    const PairsKept& pairs = *figures.pairsKept;
    const struct {
        const char* label;
        GroupKind kind;
    } kinds[] = {{"Together pairs", GroupKind::Together}, {"Apart pairs", GroupKind::Apart}};
    lxw_row_t next = row + 3;
    for (const auto& kind : kinds) {
        // Three pairs count as 6 asked; keptOf is not doubled, so it must already cover both track
        // times.
        const long long asked = 2 * pairs.askedOf(kind.kind);
        // next moves on only when a row is written, so apart pairs alone take row + 3 and leave no
        // gap.
        if (asked > 0) keptRow(cells, next++, column, kind.label, pairs.keptOf(kind.kind), asked);
    }
}
