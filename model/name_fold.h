#ifndef MULVO_MODEL_NAME_FOLD_H
#define MULVO_MODEL_NAME_FOLD_H

#include <cstddef>
#include <string_view>

// The one case fold behind every name comparison: under the "C" locale the
// program keeps, toupper changes only a-z, so every other byte, 0x80 and
// up included, stands for itself.
constexpr unsigned char foldedByte(unsigned char c) {
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - ('a' - 'A')) : c;
}

// caseInsCompare for text that is not a string of its own: a cell read
// from a row, a name without its trailing blanks.
inline bool equalFolded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldedByte(static_cast<unsigned char>(a[i])) !=
            foldedByte(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

#endif
