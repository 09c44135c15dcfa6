#ifndef MULVO_MODEL_NAME_FOLD_H
#define MULVO_MODEL_NAME_FOLD_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The one case fold behind every name comparison: under the "C" locale the
// program keeps, toupper changes only a-z, so every other byte, 0x80 and
// up included, stands for itself.
constexpr unsigned char foldedByte(unsigned char c) {
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - ('a' - 'A')) : c;
}

// Eight bytes folded at once, exactly as foldedByte folds each: a byte
// from 'a' to 'z' loses its 0x20 bit, every other byte stays.
constexpr std::uint64_t foldedWord(std::uint64_t word) {
    constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;
    const std::uint64_t low7 = word & (0x7F * kEveryByte);
    const std::uint64_t fromA = low7 + (0x80 - 'a') * kEveryByte;
    const std::uint64_t pastZ = low7 + (0x80 - 'z' - 1) * kEveryByte;
    const std::uint64_t lower = fromA & ~pastZ & ~word & (0x80 * kEveryByte);
    return word ^ (lower >> 2);
}

// A name with every byte folded, so that names are compared byte by byte.
inline std::string foldedName(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) c = static_cast<char>(foldedByte(static_cast<unsigned char>(c)));
    return folded;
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
