#ifndef MULVO_MODEL_BLANKS_H
#define MULVO_MODEL_BLANKS_H

#include <string_view>

// Cell text without the blanks at either end. As everywhere in the grids,
// only the space is a blank.
inline std::string_view trimmedOfBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

#endif
