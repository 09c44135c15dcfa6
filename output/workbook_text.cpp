/*
 * Turns cell bytes into text a workbook can hold, and judges whole numbers and text lengths.
 * workbookText returns bytes that already fit unchanged, and decodes and clips the rest; clipping
 * and shownLength both count characters by skipping UTF-8 continuation bytes.
 */
#include "output/workbook_text.h"

#include "model/report_drain.h"

namespace {

const std::size_t kCellCharacters = 32767;

bool plainAscii(const std::string& bytes) {
    for (char byte : bytes) {
        if (byte == '\0' || static_cast<unsigned char>(byte) >= 0x80) return false;
    }
    return true;
}

bool continuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Cuts after the last whole character that fits; a longer cell would make
// the spreadsheet refuse the whole workbook.
void clipToCell(std::string& utf8) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (continuationByte(utf8[i])) continue;
        if (++characters > kCellCharacters) {
            utf8.resize(i);
            return;
        }
    }
}

}  // namespace

bool fitsCellAsIs(const std::string& bytes) {
    // One ASCII byte is one character, so the byte count can stand for the character count here.
    return bytes.size() <= kCellCharacters && plainAscii(bytes);
}

std::string workbookText(const std::string& bytes) {
    if (fitsCellAsIs(bytes)) return bytes;
    std::string utf8 = decodeReportText(bytes);
    // Clipping has to follow decoding, since it finds where characters start from their UTF-8
    // bytes.
    clipToCell(utf8);
    return utf8;
}

bool plainWholeNumber(const std::string& bytes, long& value) {
    const bool negative = !bytes.empty() && bytes[0] == '-';
    const std::string digits = bytes.substr(negative ? 1 : 0);
    // More digits than nine would show rounded or in scientific notation.
    if (digits.empty() || digits.size() > 9) return false;
    if (digits[0] == '0' && (digits.size() > 1 || negative)) return false;
    // The result builds up while digits are still being checked: "12x" returns false but leaves 12
    // here, so value counts only when the return is true.
    value = 0;
    for (char digit : digits) {
        if (digit < '0' || digit > '9') return false;
        value = value * 10 + (digit - '0');
    }
    if (negative) value = -value;
    return true;
}

std::size_t shownLength(const std::string& utf8) {
    std::size_t characters = 0;
    for (char byte : utf8) {
        if (!continuationByte(byte)) ++characters;
    }
    return characters;
}
