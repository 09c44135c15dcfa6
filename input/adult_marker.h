#ifndef MULVO_INPUT_ADULT_MARKER_H
#define MULVO_INPUT_ADULT_MARKER_H

#include <string_view>

// A Grade cell of exactly "adult", "na" or "n/a", in any letter case, marks
// a participant who is not a camper. Blanks count: "adult " is a camper.
bool isAdultMarker(std::string_view grade);

#endif
