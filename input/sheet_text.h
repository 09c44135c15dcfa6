#ifndef MULVO_INPUT_SHEET_TEXT_H
#define MULVO_INPUT_SHEET_TEXT_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A workbook's first sheet as the comma-format text the grid readers take,
// with the lines whose cells the format cannot carry.
struct SheetText {
    std::string text;
    // 1-based line numbers, ascending: lines with a cell that held a comma,
    // and lines with a cell that held a line break (read as a blank).
    std::vector<std::int64_t> linesWithComma;
    std::vector<std::int64_t> linesWithLineBreak;
};

// One sheet row being put together. Empty cells cost nothing until a
// non-empty cell follows them, so a row's thousands of empty trailing cells
// never show.
class SheetRow {
public:
    // `repeat` copies of one cell.
    void addCell(std::string_view cellText, std::int64_t repeat = 1);
    // Empty cells up to (not including) this 1-based column.
    void skipToColumn(std::int64_t column);
    bool isEmpty() const { return cells_ == 0; }
    std::int64_t cells() const { return cells_; }
    // The materialised text, cells joined by commas.
    const std::string& text() const { return text_; }
    bool hadComma() const { return hadComma_; }
    bool hadLineBreak() const { return hadLineBreak_; }
    bool tooLarge() const { return tooLarge_; }
    void clear();

private:
    void appendEmptyCells(std::int64_t count);

    std::string text_;
    std::int64_t cells_ = 0;  // cells written into text_
    std::int64_t pendingEmpty_ = 0;
    bool hadComma_ = false;
    bool hadLineBreak_ = false;
    bool tooLarge_ = false;
};

// Collects finished rows into comma-format text: row N is line N, empty rows
// are empty lines, trailing empty rows are dropped, non-empty rows are padded
// to the grid's row width, every line ends with LF.
class SheetTextBuilder {
public:
    // The grid text never grows past this; a workbook that would is refused.
    static constexpr std::size_t kTextLimit = std::size_t{1} << 30;

    explicit SheetTextBuilder(std::size_t rowWidth) : rowWidth_(rowWidth) {}

    // Adds `repeat` copies of the row as the next rows. Rows before
    // `rowNumber` (1-based) that were never added are empty.
    void addRow(const SheetRow& row, std::int64_t repeat = 1, std::int64_t rowNumber = 0);
    std::int64_t nextRowNumber() const { return nextRow_; }
    bool tooLarge() const { return tooLarge_; }
    SheetText finish() &&;

private:
    void skipEmptyRows(std::int64_t count);
    bool fits(std::uint64_t moreBytes);

    std::size_t rowWidth_;
    SheetText result_;
    std::int64_t nextRow_ = 1;
    std::int64_t emptyRowsPending_ = 0;
    bool tooLarge_ = false;
};

#endif
