#include "input/sheet_text.h"

#include <algorithm>

namespace {

// CR LF is one line break, as is a CR or an LF alone.
std::string blanksForLineBreaks(std::string_view cellText) {
    std::string cell;
    cell.reserve(cellText.size());
    for (std::size_t i = 0; i < cellText.size(); ++i) {
        const char c = cellText[i];
        if (c == '\r' && i + 1 < cellText.size() && cellText[i + 1] == '\n') continue;
        cell += c == '\r' || c == '\n' ? ' ' : c;
    }
    return cell;
}

}  // namespace

// No text has more characters than bytes, so only a long one is counted
// (a shared string may be used by every row); a character is any byte that
// does not continue one.
bool isTooLongForACell(std::string_view text) {
    const auto mostCharacters = static_cast<std::size_t>(kCellCharacters);
    if (text.size() <= mostCharacters) return false;
    if (text.size() > kMostCellBytes) return true;
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return static_cast<std::size_t>(characters) > mostCharacters;
}

void appendCellText(std::string& cell, std::string_view text) {
    if (cell.size() > kMostCellBytes) return;
    cell.append(text.substr(0, kMostCellBytes + 1 - cell.size()));
}

void appendCellText(std::string& cell, std::size_t count, char c) {
    if (cell.size() > kMostCellBytes) return;
    cell.append(std::min(count, kMostCellBytes + 1 - cell.size()), c);
}

void SheetRow::clear() {
    text_.clear();
    cells_ = 0;
    pendingEmpty_ = 0;
    hadComma_ = hadLineBreak_ = false;
    refusal_ = SheetRefusal::none;
}

void SheetRow::appendEmptyCells(std::int64_t count) {
    if (count <= 0) return;
    if (text_.size() + static_cast<std::size_t>(count) > textLimit_) {
        refusal_ = SheetRefusal::tooLarge;
        return;
    }
    // The first cell of a row has no comma before it.
    text_.append(static_cast<std::size_t>(cells_ == 0 ? count - 1 : count), ',');
    cells_ += count;
}

// Empty cells past the last column are not there; only a later cell with
// content would make the row reach past it, and that one is refused.
void SheetRow::skipToColumn(std::int64_t column) {
    const std::int64_t reached = cells_ + pendingEmpty_ + 1;
    if (column > reached) pendingEmpty_ = std::min(pendingEmpty_ + column - reached, kSheetColumns);
}

void SheetRow::addCell(std::string_view cellText, std::int64_t repeat) {
    if (repeat <= 0 || refusal_ != SheetRefusal::none) return;
    if (cellText.empty()) {
        pendingEmpty_ = std::min(pendingEmpty_ + std::min(repeat, kSheetColumns), kSheetColumns);
        return;
    }
    const std::int64_t column = cells_ + pendingEmpty_ + 1;
    if (column > kSheetColumns || repeat > kSheetColumns + 1 - column) {
        refusal_ = SheetRefusal::pastLastColumn;
        return;
    }
    if (isTooLongForACell(cellText)) {
        refusal_ = SheetRefusal::cellTooLong;
        return;
    }
    if (pendingEmpty_ > 0) {
        appendEmptyCells(pendingEmpty_);
        pendingEmpty_ = 0;
        if (refusal_ != SheetRefusal::none) return;
    }
    // A line break in a cell would start a new grid line; a blank keeps the
    // lines after it where they are.
    std::string withBlanks;
    if (cellText.find_first_of("\r\n") != std::string_view::npos) {
        withBlanks = blanksForLineBreaks(cellText);
        cellText = withBlanks;
        hadLineBreak_ = true;
    }
    hadComma_ = hadComma_ || cellText.find(',') != std::string_view::npos;
    const std::uint64_t bytes = static_cast<std::uint64_t>(cellText.size() + 1) *
                                static_cast<std::uint64_t>(repeat);
    if (text_.size() + bytes > textLimit_) {
        refusal_ = SheetRefusal::tooLarge;
        return;
    }
    for (std::int64_t copy = 0; copy < repeat; ++copy) {
        if (cells_ > 0) text_ += ',';
        text_ += cellText;
        ++cells_;
    }
}

void SheetTextBuilder::refuse(SheetRefusal refusal, std::int64_t rowNumber) {
    if (refused()) return;
    refusal_ = refusal;
    const bool namesACell =
        refusal == SheetRefusal::pastLastColumn || refusal == SheetRefusal::cellTooLong;
    refusedRow_ = namesACell ? rowNumber : 0;
}

bool SheetTextBuilder::fits(std::uint64_t moreBytes) {
    if (result_.text.size() + moreBytes > textLimit_) refuse(SheetRefusal::tooLarge, 0);
    return !refused();
}

// Only counted: a spreadsheet's million empty rows after the last one in
// use are never written out, nor those before a row far down until it
// comes; the sheet has no rows past its last.
void SheetTextBuilder::skipEmptyRows(std::int64_t count) {
    count = std::min(count, kSheetRows + 1 - nextRow_);
    if (count <= 0) return;
    emptyRowsPending_ += count;
    nextRow_ += count;
}

void SheetTextBuilder::beginRow(std::int64_t rowNumber) {
    if (std::max(rowNumber, nextRow_) > kSheetRows) refuse(SheetRefusal::pastLastRow, 0);
}

void SheetTextBuilder::refuseRow(const SheetRow& row, std::int64_t rowNumber) {
    if (row.refusal() != SheetRefusal::none) refuse(row.refusal(), std::max(rowNumber, nextRow_));
}

void SheetTextBuilder::addRow(const SheetRow& row, std::int64_t repeat, std::int64_t rowNumber) {
    if (refused()) return;
    if (row.refusal() != SheetRefusal::none) {
        refuseRow(row, rowNumber);
        return;
    }
    if (rowNumber > kSheetRows) {
        refuse(SheetRefusal::pastLastRow, 0);
        return;
    }
    if (rowNumber > nextRow_) skipEmptyRows(rowNumber - nextRow_);
    if (nextRow_ > kSheetRows) {
        refuse(SheetRefusal::pastLastRow, 0);
        return;
    }
    if (row.isEmpty()) {
        skipEmptyRows(repeat);
        return;
    }
    if (repeat > kSheetRows + 1 - nextRow_) {
        refuse(SheetRefusal::pastLastRow, 0);
        return;
    }
    const auto padding = static_cast<std::size_t>(
        std::max<std::int64_t>(0, static_cast<std::int64_t>(rowWidth_) - row.cells()));
    // A line named in a list of lines costs its entry there too.
    const std::uint64_t listed =
        sizeof(std::int64_t) * (std::uint64_t{row.hadComma()} + row.hadLineBreak());
    const std::uint64_t lineBytes = row.text().size() + padding + 1 + listed;
    if (!fits(static_cast<std::uint64_t>(emptyRowsPending_) +
              lineBytes * static_cast<std::uint64_t>(repeat))) {
        return;
    }
    result_.text.append(static_cast<std::size_t>(emptyRowsPending_), '\n');
    emptyRowsPending_ = 0;
    for (std::int64_t copy = 0; copy < repeat; ++copy) {
        if (row.hadComma()) result_.linesWithComma.push_back(nextRow_);
        if (row.hadLineBreak()) result_.linesWithLineBreak.push_back(nextRow_);
        result_.text += row.text();
        result_.text.append(padding, ',');
        result_.text += '\n';
        ++nextRow_;
    }
}

SheetText SheetTextBuilder::finish() && { return std::move(result_); }
