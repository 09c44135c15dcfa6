#ifndef MULVO_INPUT_REQUESTS_GRID_H
#define MULVO_INPUT_REQUESTS_GRID_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "input/grid_source.h"

// The requests grid's rows vary in length, so a workbook's rows are not
// padded to a width.
constexpr std::size_t kRequestRowCells = 1;

// One row of the requests grid after its title row: the line it stands on,
// as the row check counts lines, and its cells trimmed of blanks at both
// ends, without the empty cells that end it.
struct RequestRow {
    std::int64_t line = 0;
    std::vector<std::string> cells;
    // A cell began with a double quote: a spreadsheet quoted a cell that
    // held a comma, which still split it.
    bool quotedCell = false;
};

// Every row that holds more than blanks and commas, in grid order.
std::vector<RequestRow> readRequestRows(const GridText& grid);

#endif
