/*
 * Rewrites a stored number as plain digits by working on its text alone. The text is split into a
 * sign, a run of digits and the position of the decimal point; an exponent only moves that
 * position, and the digits are then cut or zero-filled there. No floating-point value is formed,
 * so long numbers lose no digits.
 */
#include "input/stored_number.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// Past this a "whole number" is an exponent game, not a grid value.
constexpr long kLongestWhole = 400;

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

struct Decimal {
    bool negative = false;
    std::string digits;  // integer and fraction digits in order
    // An exponent can push this below zero or past the digits: "5E-3" gives digits "5" and -2,
    // "12E3" gives "12" and 5.
    long pointAt = 0;    // digits before the decimal point
};

// Sign, digits with at most one point, then an optional exponent; nothing
// else.
bool parseDecimal(std::string_view text, Decimal& number) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        number.negative = text[at++] == '-';
    bool seenPoint = false;
    for (; at < text.size() && (isDigit(text[at]) || (text[at] == '.' && !seenPoint)); ++at) {
        if (text[at] == '.') {
            seenPoint = true;
            number.pointAt = static_cast<long>(number.digits.size());
        } else {
            number.digits += text[at];
        }
    }
    if (!seenPoint) number.pointAt = static_cast<long>(number.digits.size());
    if (number.digits.empty()) return false;
    if (at == text.size()) return true;
    if (text[at] != 'E' && text[at] != 'e') return false;
    std::string_view exponent = text.substr(at + 1);
    std::size_t digitsFrom = !exponent.empty() && (exponent[0] == '+' || exponent[0] == '-');
    // Rejects "1E" and "1E+"; at most four exponent digits keep the conversion and the sum small.
    if (exponent.size() == digitsFrom || exponent.size() > digitsFrom + 4) return false;
    for (std::size_t i = digitsFrom; i < exponent.size(); ++i) {
        if (!isDigit(exponent[i])) return false;
    }
    number.pointAt += std::strtol(std::string(exponent).c_str(), nullptr, 10);
    return true;
}

}  // namespace

std::string storedNumberText(std::string_view stored) {
    Decimal number;
    if (!parseDecimal(stored, number)) return std::string(stored);
    const bool plainInteger = stored.find_first_of(".eE") == std::string_view::npos;
    // Tested before any zeros are appended, so "1E9999" (point at 10000) stays short.
    if (plainInteger || number.pointAt > kLongestWhole) return std::string(stored);
    const long length = static_cast<long>(number.digits.size());
    // A nonzero digit from the point onwards is a real fraction: "12.50" stops at the 5.
    for (long i = std::max(number.pointAt, 0L); i < length; ++i) {
        if (number.digits[static_cast<std::size_t>(i)] != '0') return std::string(stored);
    }
    std::string whole = number.pointAt <= 0
                            ? std::string()
                            : number.digits.substr(0, static_cast<std::size_t>(
                                                          std::min(number.pointAt, length)));
    if (number.pointAt > length)
        whole.append(static_cast<std::size_t>(number.pointAt - length), '0');
    const std::size_t firstDigit = whole.find_first_not_of('0');
    // Nothing but zeros, or no digits before the point: "-0.0" becomes "0", without its sign.
    if (firstDigit == std::string::npos) return "0";
    return (number.negative ? "-" : "") + whole.substr(firstDigit);
}
