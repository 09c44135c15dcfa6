#ifndef MULVO_INPUT_CANCELED_MARK_H
#define MULVO_INPUT_CANCELED_MARK_H

#include <string_view>

// The mark of a canceled track in a track grid's name cell.
inline constexpr std::string_view noRead = "*";

// The text before a line's first comma, or all of it.
inline std::string_view nameCellOf(std::string_view line) { return line.substr(0, line.find(',')); }

// Only the name cell cancels a track: a note such as "*new" in a later cell
// must not make the census, the loader and the row check disagree.
inline bool holdsCanceledMark(std::string_view nameCell) {
    return nameCell.find(noRead) != std::string_view::npos;
}

#endif
