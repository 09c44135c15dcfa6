#ifndef MULVO_INPUT_GRID_NUMBER_H
#define MULVO_INPUT_GRID_NUMBER_H

#include <string>

// The minimum or maximum a track grid cell gives: white space (space, tab,
// LF, VT, FF, CR) skipped, then an optional sign and decimal digits; reading
// stops at the first other character, so "7.5" is 7 and "12 campers" 12.
// A text that gives no number (empty, a word, a sign without a digit, a
// value outside the signed 32-bit range) is 0.
int gridNumber(const std::string& text);

#endif
