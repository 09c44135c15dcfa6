#include "check/track_suggestion.h"

#include "check/name_suggestion.h"
#include "model/name_fold.h"

namespace {

void appendNames(const track* tracks, int entries, std::vector<std::string>& names) {
    for (int i = 1; i <= entries; ++i) names.push_back(tracks[i].name());
}

}  // namespace

TrackSuggestion::TrackSuggestion(const CampTables& tables) {
    appendNames(tables.trackAs.get(), tables.numberOfTrackA, names_);
    appendNames(tables.trackBs.get(), tables.numberOfTrackB, names_);
}

const std::string* TrackSuggestion::forChoice(const std::string& choice) {
    std::string folded = foldedName(choice);
    auto found = known_.find(folded);
    if (found != known_.end()) return found->second;
    // A choice the look-up did not find is no track's name, so every name
    // suggestName weighs is at least one edit away.
    const std::string* suggestion = suggestName(choice, names_);
    known_.emplace(std::move(folded), suggestion);
    return suggestion;
}
