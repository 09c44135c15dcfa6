#include "model/report_drain.h"

namespace {

// Windows-1252 for 0x80..0x9F; the five bytes it leaves undefined keep
// their Latin-1 (C1 control) meaning.
const char32_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t windows1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kWindows1252High[byte - 0x80];
    return byte;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

unsigned char byteAt(const std::string& s, std::size_t i) {
    return i < s.size() ? static_cast<unsigned char>(s[i]) : 0;
}

bool inRange(unsigned char b, unsigned char low, unsigned char high) {
    return b >= low && b <= high;
}

// Length of the well-formed UTF-8 sequence starting at `i` (1 to 4), or 0
// when there is none. The second byte's range rules out overlong forms,
// surrogates and code points above U+10FFFF.
std::size_t wellFormedLength(const std::string& s, std::size_t i) {
    unsigned char lead = byteAt(s, i);
    unsigned char low = 0x80, high = 0xBF;
    std::size_t length = 0;
    if (lead < 0x80) return 1;
    if (inRange(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (inRange(lead, 0xE0, 0xEF)) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (inRange(lead, 0xF0, 0xF4)) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    if (!inRange(byteAt(s, i + 1), low, high)) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (!inRange(byteAt(s, i + k), 0x80, 0xBF)) return 0;
    }
    return length;
}

}  // namespace

// Names from grids saved in a Western code page arrive as single bytes;
// taking each stray byte as Windows-1252 keeps them readable instead of
// losing the whole flush. Bytes of an ill-formed sequence are taken one by
// one, so a truncated sequence never swallows the character after it.
std::string decodeReportText(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        unsigned char byte = byteAt(bytes, i);
        std::size_t length = wellFormedLength(bytes, i);
        if (byte == 0) {
            appendUtf8(text, 0xFFFD);
            i += 1;
        } else if (length > 0) {
            text.append(bytes, i, length);
            i += length;
        } else {
            appendUtf8(text, windows1252(byte));
            i += 1;
        }
    }
    return text;
}

std::string drainReport(std::stringstream& window) {
    // The whole text, NUL bytes and all: nothing a stage wrote is lost.
    std::string bytes = window.str();
    window.str("");
    // A flush of an empty buffer must leave later writes working.
    window.clear();
    return decodeReportText(bytes);
}
