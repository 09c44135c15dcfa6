#ifndef MULVO_MODEL_COMPARE_H
#define MULVO_MODEL_COMPARE_H

#include <string>
#include <string_view>

// Equal length and equal bytes, with only ASCII letters folded: track names
// typed by hand in three different grids must still meet.
bool caseInsCompare(const std::string& a, const std::string& b);
// The same over views, for texts the records hand out as views.
bool caseInsCompare(std::string_view a, std::string_view b);
bool caseInsCharCompareN(char a, char b);

#endif
