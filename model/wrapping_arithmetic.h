#ifndef MULVO_MODEL_WRAPPING_ARITHMETIC_H
#define MULVO_MODEL_WRAPPING_ARITHMETIC_H

#include <cstdint>

// Counts and bounds are signed 32-bit figures, and an organiser may write a
// bound as far out as -2147483648 or 2147483647. Their differences wrap
// around, as the report has always printed them, but through unsigned
// arithmetic, where wrapping is defined; the way back to int is modular.
inline int wrappingDifference(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

inline int wrappingSum(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline int wrappingNegation(int a) { return wrappingDifference(0, a); }

#endif
