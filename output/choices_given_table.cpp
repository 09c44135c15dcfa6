/*
 * Lays out one small block of the sheet: the title and rank labels in the first column, then one
 * or two columns of counts, each filled by writeColumn so that its rows line up with the labels.
 */
#include "output/choices_given_table.h"

namespace {

// Indexed by rank from 0, so there must be a label for every count in ChoicesGiven.
const char* const kChoiceNames[] = {"1st choice", "2nd choice", "3rd choice", "4th choice",
                                    "5th choice"};

void writeColumn(SheetWriter& cells, const WorkbookFormats& formats, lxw_row_t row,
                 lxw_col_t column, const char* title, const ChoicesGiven& counts) {
    cells.text(row, column, title, formats.header);
    for (std::size_t rank = 0; rank < counts.size(); ++rank) {
        // Rank 0 sits one row below the title: with row 10, the 3rd choice's count lands in row
        // 13.
        cells.number(row + 1 + static_cast<lxw_row_t>(rank), column,
                     static_cast<double>(counts[rank]));
    }
}

}  // namespace

int writeChoicesGivenTable(SheetWriter& cells, const WorkbookFormats& formats,
                           const SortFigures& figures, lxw_row_t row, lxw_col_t column) {
    if (!figures.choicesGiven) return -1;
    cells.text(row, column, "Choices given", formats.header);
    for (std::size_t rank = 0; rank < figures.choicesGiven->size(); ++rank) {
        cells.text(row + 1 + static_cast<lxw_row_t>(rank), column, kChoiceNames[rank]);
    }
    // Only the fairest has the best total's counts to compare with.
    const bool compared = figures.bestTotalChoices.has_value();
    lxw_col_t last = column + 1;
    writeColumn(cells, formats, row, last, compared ? "Fairest" : "Best total",
                *figures.choicesGiven);
    // With column 2, the first counts go to column 3 and the compared ones to 4, which is then the
    // column returned.
    if (compared) writeColumn(cells, formats, row, ++last, "Best total", *figures.bestTotalChoices);
    return static_cast<int>(last);
}
