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

// What a spreadsheet holds at most. A sheet past these is no organiser's:
// it is refused as soon as its reading gets there, before it costs memory.
constexpr std::int64_t kSheetRows = 1048576;
constexpr std::int64_t kSheetColumns = 16384;  // XFD
constexpr std::int64_t kCellCharacters = 32767;
// A cell's text is never gathered past this many bytes: more UTF-8 than
// kCellCharacters characters can take, so the cell is refused either way.
constexpr std::size_t kMostCellBytes = 4 * kCellCharacters + 1;

// The grid text never grows past this; a workbook that would is refused.
constexpr std::size_t kSheetTextLimit = std::size_t{1} << 30;

// Why a sheet was not read to its end.
enum class SheetRefusal {
    none,
    tooLarge,        // its text would pass the limit
    pastLastRow,     // a row past kSheetRows
    pastLastColumn,  // a cell with content past kSheetColumns
    cellTooLong,     // a cell of more than kCellCharacters characters
};

// Whether UTF-8 text is longer than a cell holds.
bool isTooLongForACell(std::string_view text);
// Appends to a cell's text being gathered from XML, no further than it
// takes to know the cell is too long, however long the XML makes it.
void appendCellText(std::string& cell, std::string_view text);
void appendCellText(std::string& cell, std::size_t count, char c);

// One sheet row being put together. Empty cells cost nothing until a
// non-empty cell follows them, so a row's thousands of empty trailing cells
// never show.
class SheetRow {
public:
    explicit SheetRow(std::size_t textLimit = kSheetTextLimit) : textLimit_(textLimit) {}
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
    SheetRefusal refusal() const { return refusal_; }
    // A cell refused by what its reader knows of it (a shared string too
    // long to keep); the first refusal stands.
    void refuse(SheetRefusal why) {
        if (refusal_ == SheetRefusal::none) refusal_ = why;
    }
    void clear();

private:
    void appendEmptyCells(std::int64_t count);

    std::size_t textLimit_;
    std::string text_;
    std::int64_t cells_ = 0;  // cells written into text_
    std::int64_t pendingEmpty_ = 0;
    bool hadComma_ = false;
    bool hadLineBreak_ = false;
    SheetRefusal refusal_ = SheetRefusal::none;
};

// Collects finished rows into comma-format text: row N is line N, empty rows
// are empty lines, trailing empty rows are dropped, non-empty rows are padded
// to the grid's row width, every line ends with LF.
class SheetTextBuilder {
public:
    explicit SheetTextBuilder(std::size_t rowWidth, std::size_t textLimit = kSheetTextLimit)
        : rowWidth_(rowWidth), textLimit_(textLimit) {}

    // Adds `repeat` copies of the row as the next rows. Rows before
    // `rowNumber` (1-based) that were never added are empty. A row that
    // begins past the last row a sheet has is refused, as are copies with
    // content past it; empty copies past it are not there.
    void addRow(const SheetRow& row, std::int64_t repeat = 1, std::int64_t rowNumber = 0);
    // A row begins, numbered as for addRow: one past the last row a sheet
    // has is refused at once, before its cells are read.
    void beginRow(std::int64_t rowNumber = 0);
    // A row refused before it was finished, at the row it would have had.
    void refuseRow(const SheetRow& row, std::int64_t rowNumber = 0);
    std::int64_t nextRowNumber() const { return nextRow_; }
    // The limit a row's own text must keep to.
    std::size_t textLimit() const { return textLimit_; }
    bool refused() const { return refusal_ != SheetRefusal::none; }
    SheetRefusal refusal() const { return refusal_; }
    // The sheet row of a refused cell; 0 for a refusal of the whole sheet.
    std::int64_t refusedRow() const { return refusedRow_; }
    SheetText finish() &&;

private:
    void skipEmptyRows(std::int64_t count);
    bool fits(std::uint64_t moreBytes);
    void refuse(SheetRefusal refusal, std::int64_t rowNumber);

    std::size_t rowWidth_;
    std::size_t textLimit_;
    SheetText result_;
    std::int64_t nextRow_ = 1;
    std::int64_t emptyRowsPending_ = 0;
    SheetRefusal refusal_ = SheetRefusal::none;
    std::int64_t refusedRow_ = 0;
};

#endif
