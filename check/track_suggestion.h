#ifndef MULVO_CHECK_TRACK_SUGGESTION_H
#define MULVO_CHECK_TRACK_SUGGESTION_H

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/camp_tables.h"

// The open track a choice that names no track was most likely meant to
// name: a typo ("Socer") is one or two key strokes from the track.
class TrackSuggestion {
public:
    // The open Track A names in table order, then the open Track B names.
    explicit TrackSuggestion(const CampTables& tables);

    // The name at the least edit distance from the choice (one byte
    // inserted, deleted or replaced, ASCII letters in either case alike),
    // the first in that order on a tie; none (null) unless that distance d
    // is 1 or 2 and twice d is less than the choice's length, so that a
    // short choice is never "corrected" into some other short name.
    const std::string* forChoice(const std::string& choice);

private:
    const std::string* closest(std::string_view foldedChoice) const;

    std::vector<std::string> names_;        // as the tables hold them
    std::vector<std::string> foldedNames_;  // the same, letters folded
    // A misspelling tends to recur across campers: each is worked out once.
    std::unordered_map<std::string, const std::string*> known_;
};

// The edit distance of a and b when it is at most `limit` (0 to 2),
// otherwise limit + 1. Bytes are compared as they are.
int boundedEditDistance(std::string_view a, std::string_view b, int limit);

#endif
