/*
 * Turns an output grid's CSV text into rows of cells, so that tests can pick a camper's values by
 * column number.
 */
#ifndef MULVO_TESTS_CLI_OUTPUT_GRID_ROWS_H
#define MULVO_TESTS_CLI_OUTPUT_GRID_ROWS_H

#include <sstream>
#include <string>
#include <vector>

// An output grid's rows after its title row, cut at every comma.
inline std::vector<std::vector<std::string>> outputGridRows(const std::string& grid) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(grid);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        // A trailing comma adds no empty last cell: "a,b," gives two cells, and an empty line
        // gives none.
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

#endif
