#include "output/sheet_writer.h"

#include <algorithm>

#include "output/workbook_text.h"

namespace {

// Past this a column is wider than a printed page is useful for; the cell
// still holds all of its text.
const double kWidestColumn = 60;

}  // namespace

SheetWriter::SheetWriter(lxw_worksheet* sheet, int columns)
    : sheet_(sheet), widest_(static_cast<std::size_t>(columns), 0) {}

void SheetWriter::text(lxw_row_t row, lxw_col_t column, std::string_view text,
                       lxw_format* format) {
    if (text.empty()) return;
    // The library takes C strings, and copies them.
    std::string& bytes = scratch_;
    bytes.assign(text.data(), text.size());
    if (fitsCellAsIs(bytes)) {
        measure(column, bytes.size());
        check(worksheet_write_string(sheet_, row, column, bytes.c_str(), format));
        return;
    }
    std::string cell = workbookText(bytes);
    measure(column, shownLength(cell));
    check(worksheet_write_string(sheet_, row, column, cell.c_str(), format));
}

void SheetWriter::number(lxw_row_t row, lxw_col_t column, double value, lxw_format* format) {
    // Camp figures are small whole numbers or a short average.
    measure(column, std::to_string(static_cast<long long>(value)).size() + 2);
    check(worksheet_write_number(sheet_, row, column, value, format));
}

void SheetWriter::wholeNumberOrText(lxw_row_t row, lxw_col_t column, std::string_view cell,
                                    lxw_format* format) {
    const std::string bytes(cell);
    long value = 0;
    if (!plainWholeNumber(bytes, value)) {
        text(row, column, bytes, format);
        return;
    }
    measure(column, bytes.size());
    check(worksheet_write_number(sheet_, row, column, static_cast<double>(value), format));
}

void SheetWriter::overflowingText(lxw_row_t row, lxw_col_t column, const std::string& bytes,
                                  lxw_format* format) {
    check(worksheet_write_string(sheet_, row, column, workbookText(bytes).c_str(), format));
}

void SheetWriter::measure(lxw_col_t column, std::size_t length) {
    if (column < widest_.size()) widest_[column] = std::max(widest_[column], length);
}

std::vector<double> SheetWriter::fitColumnWidths() {
    std::vector<double> widths;
    for (std::size_t column = 0; column < widest_.size(); ++column) {
        // A character more than the text, for the cell's padding and a
        // header's filter button.
        double width = std::min(kWidestColumn, static_cast<double>(widest_[column]) + 2);
        widths.push_back(width);
        auto col = static_cast<lxw_col_t>(column);
        check(worksheet_set_column(sheet_, col, col, width, nullptr));
    }
    return widths;
}

void SheetWriter::check(lxw_error error) {
    if (firstError_ == LXW_NO_ERROR) firstError_ = error;
}
