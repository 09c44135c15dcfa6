#ifndef MULVO_INPUT_BYTE_SCAN_H
#define MULVO_INPUT_BYTE_SCAN_H

#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Byte searches sixteen bytes at a time where the machine can: every line
// and cell of a big grid passes through them, several times.

// Bit i set: bytes[i] is `c`, for the sixteen bytes from `bytes`.
inline unsigned byteMask16(const char* bytes, char c) {
#if defined(__SSE2__)
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(c))));
#else
    unsigned mask = 0;
    for (int i = 0; i < 16; ++i) mask |= static_cast<unsigned>(bytes[i] == c) << i;
    return mask;
#endif
}

inline int lowestBit(unsigned mask) { return __builtin_ctz(mask); }

// How often `c` stands in the text.
inline std::size_t countByte(std::string_view text, char c) {
    const char* at = text.data();
    const char* const end = at + text.size();
    std::size_t count = 0;
    for (; end - at >= 16; at += 16) {
        count += static_cast<std::size_t>(__builtin_popcount(byteMask16(at, c)));
    }
    for (; at < end; ++at) count += *at == c;
    return count;
}

// Calls cellFn with each cell ended by one of the text's first `most`
// commas, in order (fewer when there are fewer commas).
template <typename CellFn>
void forEachCommaEndedCell(std::string_view text, int most, CellFn cellFn) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* cell = begin;
    int found = 0;
    const char* at = begin;
    for (; end - at >= 16 && found < most; at += 16) {
        for (unsigned mask = byteMask16(at, ','); mask != 0 && found < most; mask &= mask - 1) {
            const char* comma = at + lowestBit(mask);
            cellFn(std::string_view(cell, static_cast<std::size_t>(comma - cell)));
            cell = comma + 1;
            ++found;
        }
    }
    for (; at < end && found < most; ++at) {
        if (*at != ',') continue;
        cellFn(std::string_view(cell, static_cast<std::size_t>(at - cell)));
        cell = at + 1;
        ++found;
    }
}

#endif
