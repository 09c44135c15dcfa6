#ifndef MULVO_CHECK_NAME_SUGGESTION_H
#define MULVO_CHECK_NAME_SUGGESTION_H

#include <string>
#include <string_view>
#include <vector>

// The name a typed name that matches none was most likely meant to be: a
// typo is one or two key strokes away. Of `names`, in their order, the
// first at the least edit distance d from `typed` (a byte inserted, deleted
// or replaced; ASCII letters in either case alike, other bytes as they
// are), provided 1 <= d <= 2 and 2d is less than typed's length, so that a
// short name is never "corrected" into another short one. Null otherwise.
// The one rule behind every "did you mean": choices, tracks and campers.
const std::string* suggestName(std::string_view typed, const std::vector<std::string>& names);

// The edit distance of a and b as suggestName counts it, when it is at
// most `limit` (0 to 2); otherwise limit + 1.
int boundedEditDistance(std::string_view a, std::string_view b, int limit);

#endif
