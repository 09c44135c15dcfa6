#ifndef MULVO_MODEL_COMPARE_H
#define MULVO_MODEL_COMPARE_H

#include <string>

// Equal length and equal bytes, with only ASCII letters folded: track names
// typed by hand in three different grids must still meet.
bool caseInsCompare(const std::string& a, const std::string& b);
bool caseInsCharCompareN(char a, char b);

#endif
