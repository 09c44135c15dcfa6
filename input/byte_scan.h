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
#if defined(__SSE2__)
    // Each match takes one from a byte of `matches`; summed before any byte
    // could wrap.
    const __m128i wanted = _mm_set1_epi8(c);
    while (end - at >= 16) {
        __m128i matches = _mm_setzero_si128();
        for (int block = 0; block < 255 && end - at >= 16; ++block, at += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            matches = _mm_sub_epi8(matches, _mm_cmpeq_epi8(bytes, wanted));
        }
        const __m128i sums = _mm_sad_epu8(matches, _mm_setzero_si128());
        count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
                 static_cast<std::size_t>(_mm_extract_epi16(sums, 4));
    }
#endif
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
