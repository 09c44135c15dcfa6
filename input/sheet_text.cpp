#include "input/sheet_text.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int64_t kCellLimit = std::int64_t{1} << 30;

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

void SheetRow::clear() {
    text_.clear();
    cells_ = 0;
    pendingEmpty_ = 0;
    hadComma_ = hadLineBreak_ = tooLarge_ = false;
}

void SheetRow::appendEmptyCells(std::int64_t count) {
    if (count <= 0) return;
    if (cells_ + count > kCellLimit || text_.size() + static_cast<std::size_t>(count) >
                                           SheetTextBuilder::kTextLimit) {
        tooLarge_ = true;
        return;
    }
    // The first cell of a row has no comma before it.
    text_.append(static_cast<std::size_t>(cells_ == 0 ? count - 1 : count), ',');
    cells_ += count;
}

void SheetRow::skipToColumn(std::int64_t column) {
    const std::int64_t reached = cells_ + pendingEmpty_ + 1;
    if (column > reached) pendingEmpty_ += std::min(column - reached, kCellLimit);
}

void SheetRow::addCell(std::string_view cellText, std::int64_t repeat) {
    if (repeat <= 0 || tooLarge_) return;
    if (cellText.empty()) {
        pendingEmpty_ = std::min(pendingEmpty_ + std::min(repeat, kCellLimit), kCellLimit);
        return;
    }
    if (pendingEmpty_ > 0) {
        appendEmptyCells(pendingEmpty_);
        pendingEmpty_ = 0;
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
    if (cells_ + repeat > kCellLimit || text_.size() + bytes > SheetTextBuilder::kTextLimit) {
        tooLarge_ = true;
        return;
    }
    for (std::int64_t copy = 0; copy < repeat; ++copy) {
        if (cells_ > 0) text_ += ',';
        text_ += cellText;
        ++cells_;
    }
}

bool SheetTextBuilder::fits(std::uint64_t moreBytes) {
    if (result_.text.size() + moreBytes > kTextLimit) tooLarge_ = true;
    return !tooLarge_;
}

void SheetTextBuilder::skipEmptyRows(std::int64_t count) {
    if (count <= 0) return;
    // Only counted: a spreadsheet's million empty rows after the last one
    // in use are never written out.
    const std::int64_t room = std::numeric_limits<std::int32_t>::max();
    count = std::min(count, room);
    emptyRowsPending_ = std::min(emptyRowsPending_ + count, room);
    nextRow_ = std::min(nextRow_ + count, room);
}

void SheetTextBuilder::addRow(const SheetRow& row, std::int64_t repeat, std::int64_t rowNumber) {
    if (tooLarge_ || row.tooLarge()) {
        tooLarge_ = true;
        return;
    }
    if (rowNumber > nextRow_) skipEmptyRows(rowNumber - nextRow_);
    if (row.isEmpty()) {
        skipEmptyRows(repeat);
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
