#ifndef MULVO_INPUT_GRID_NUMBER_H
#define MULVO_INPUT_GRID_NUMBER_H

#include <optional>
#include <string>
#include <string_view>

// The number a track grid cell gives: white space (space, tab, LF, VT, FF,
// CR) skipped, then an optional sign and decimal digits; reading stops at
// the first other character, so "7.5" gives 7 and "12 campers" 12. Empty,
// a word, a sign without a digit, or a value outside the signed 32-bit
// range give no number.
std::optional<int> readGridNumber(std::string_view text);

// The minimum or maximum the loader stores: the number given, or 0 where
// the cell gives none.
int gridNumber(const std::string& text);

#endif
