#ifndef MULVO_CHECK_TRACK_SUGGESTION_H
#define MULVO_CHECK_TRACK_SUGGESTION_H

#include <string>
#include <unordered_map>
#include <vector>

#include "model/camp_tables.h"

// The open track a choice that names no track was most likely meant to
// name: a typo ("Socer") is one or two key strokes from the track.
class TrackSuggestion {
public:
    // The open Track A names in table order, then the open Track B names.
    explicit TrackSuggestion(const CampTables& tables);

    // Of those names, the one suggestName gives for the choice, or null.
    const std::string* forChoice(const std::string& choice);

private:
    std::vector<std::string> names_;  // as the tables hold them
    // A misspelling tends to recur across campers: each is worked out once.
    std::unordered_map<std::string, const std::string*> known_;
};

#endif
