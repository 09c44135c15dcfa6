#ifndef MULVO_TESTS_OUTPUT_WORKBOOK_READER_H
#define MULVO_TESTS_OUTPUT_WORKBOOK_READER_H

// Reads a written .xlsx back the way a spreadsheet would see it, with
// libzip and expat: sheet names in order, cell values and types, and the
// sheet settings the results workbook relies on.

#include <map>
#include <string>
#include <utility>
#include <vector>

struct WorkbookCell {
    bool isNumber = false;
    std::string text;  // a number as written in the file, e.g. "3"
};

struct WorkbookSheet {
    std::string name;
    std::map<std::pair<int, int>, WorkbookCell> cells;  // (row, column), from 0
    std::vector<int> rowBreaks;  // the first row of each new page, from 0
    std::string frozenTopLeft;   // the first cell below a frozen pane
    std::string autoFilter;      // its range, e.g. "A1:M4"
    std::map<int, double> columnWidths;  // by column, from 0
    std::string printTitleRows;  // e.g. "$3:$3"
    int printScale = 100;
    bool fitToPage = false;
    int fitToHeight = 1;  // 0: as many pages as needed
    int lastRow = -1;     // the last row holding a cell

    // Text or number text, "" for an empty cell.
    std::string at(int row, int column) const;
    bool isNumberAt(int row, int column) const;
    // Every row's first `columns` cells joined by commas, the rows by line
    // ends, as the CSV grid joins them.
    std::string joinedRows(int columns) const;
};

struct Workbook {
    bool read = false;  // false when the file is no readable workbook
    std::vector<WorkbookSheet> sheets;  // in the workbook's order
    std::vector<std::string> chartTitles;  // of every chart, in the parts' order

    const WorkbookSheet* sheet(const std::string& name) const;
    std::vector<std::string> sheetNames() const;
};

Workbook readWorkbook(const std::string& path);

#endif
