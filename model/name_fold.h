#ifndef MULVO_MODEL_NAME_FOLD_H
#define MULVO_MODEL_NAME_FOLD_H

// The one case fold behind every name comparison: under the "C" locale the
// program keeps, toupper changes only a-z, so every other byte, 0x80 and
// up included, stands for itself.
constexpr unsigned char foldedByte(unsigned char c) {
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - ('a' - 'A')) : c;
}

#endif
