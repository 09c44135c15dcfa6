#ifndef MULVO_OUTPUT_SHEET_WRITER_H
#define MULVO_OUTPUT_SHEET_WRITER_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <xlsxwriter.h>

// The few cell styles the workbook uses, made once per workbook.
struct WorkbookFormats {
    lxw_format* header = nullptr;       // a table's column titles
    lxw_format* title = nullptr;        // a roster block's track name
    lxw_format* outOfBounds = nullptr;  // a track the sort left outside its bounds
    lxw_format* note = nullptr;         // a sentence wrapped over several columns
    lxw_format* centred = nullptr;      // a roster's short grade and choice cells
};

// Writes one worksheet's cells row after row (the workbook streams each row
// to disk once the next begins), remembers the first thing the library
// refused, so a camp too big for a sheet fails the write instead of leaving
// a workbook with rows missing, and measures the widest cell of each column.
class SheetWriter {
public:
    SheetWriter(lxw_worksheet* sheet, int columns);

    // Text is taken as the grids hold it and made fit for a cell; empty text
    // leaves the cell empty.
    void text(lxw_row_t row, lxw_col_t column, std::string_view bytes,
              lxw_format* format = nullptr);
    void number(lxw_row_t row, lxw_col_t column, double value, lxw_format* format = nullptr);
    // A number when the text is a whole number written plainly ("7",
    // "12"), which shows exactly so and sorts as a number; any other text
    // ("007", "Adult", "7.0") as it is.
    void wholeNumberOrText(lxw_row_t row, lxw_col_t column, std::string_view bytes,
                           lxw_format* format = nullptr);
    // Text that runs on into the empty cells beside it (a block's title), so
    // it does not count towards its column's width.
    void overflowingText(lxw_row_t row, lxw_col_t column, const std::string& bytes,
                         lxw_format* format = nullptr);

    // Sets every measured column to the width its widest cell needs; returns
    // the widths set, in the sheet's character units.
    std::vector<double> fitColumnWidths();

    void check(lxw_error error);
    bool ok() const { return firstError_ == LXW_NO_ERROR; }
    lxw_worksheet* sheet() const { return sheet_; }

private:
    void measure(lxw_col_t column, std::size_t length);

    lxw_worksheet* sheet_;
    std::vector<std::size_t> widest_;
    lxw_error firstError_ = LXW_NO_ERROR;
    std::string scratch_;  // a cell's text as a C string
};

#endif
