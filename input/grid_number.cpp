/*
 * Parses digits in 64 bits so that a value outside int is caught before the cast; gridNumber then
 * turns a missing number into 0.
 */
#include "input/grid_number.h"

#include <cstdint>
#include <limits>

namespace {

bool isGridWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<int> readGridNumber(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && isGridWhiteSpace(text[at])) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    if (at == text.size() || !isDigit(text[at])) return std::nullopt;

    // One past the largest magnitude: INT_MIN's.
    const std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        magnitude = magnitude * 10 + (text[at] - '0');
        // Checked after each digit, so magnitude never exceeds 21474836489 and a digit run of any
        // length cannot overflow it.
        if (magnitude > limit) return std::nullopt;
    }
    // The loop lets 2147483648 through for the sake of -2147483648; without the minus it is one
    // too large.
    if (!negative && magnitude == limit) return std::nullopt;
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int gridNumber(const std::string& text) { return readGridNumber(text).value_or(0); }
