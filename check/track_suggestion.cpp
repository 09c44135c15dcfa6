#include "check/track_suggestion.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>

#include "model/name_fold.h"

namespace {

constexpr int kMostEdits = 2;

// The most edits a suggestion may be away: d with 2d below the choice's
// length, and no more than two.
int editsAllowedFor(std::size_t choiceLength) {
    if (choiceLength == 0) return 0;
    return static_cast<int>(std::min<std::size_t>(kMostEdits, (choiceLength - 1) / 2));
}

void appendNames(const track* tracks, int entries, std::vector<std::string>& names) {
    for (int i = 1; i <= entries; ++i) names.push_back(tracks[i].name());
}

}  // namespace

int boundedEditDistance(std::string_view a, std::string_view b, int limit) {
    const int beyond = limit + 1;
    const auto lengthA = static_cast<int>(a.size());
    const auto lengthB = static_cast<int>(b.size());
    if (std::abs(lengthA - lengthB) > limit) return beyond;
    // Only the cells within `limit` of the diagonal can stay within it, so
    // a row is the band around it: cell j of row i sits at j - i + limit.
    constexpr int kBand = 2 * kMostEdits + 1;
    std::array<int, kBand> previous{}, current{};
    previous.fill(beyond);
    for (int j = 0; j <= std::min(lengthB, limit); ++j) previous[j + limit] = j;
    for (int i = 1; i <= lengthA; ++i) {
        current.fill(beyond);
        int rowBest = beyond;
        for (int j = std::max(0, i - limit); j <= std::min(lengthB, i + limit); ++j) {
            const int at = j - i + limit;
            int cost = beyond;
            if (j == 0) {
                cost = i;
            } else {
                cost = previous[at] + (a[i - 1] != b[j - 1] ? 1 : 0);
                if (at + 1 <= 2 * limit) cost = std::min(cost, previous[at + 1] + 1);
                if (at > 0) cost = std::min(cost, current[at - 1] + 1);
            }
            current[at] = std::min(cost, beyond);
            rowBest = std::min(rowBest, current[at]);
        }
        if (rowBest == beyond) return beyond;
        previous = current;
    }
    return previous[lengthB - lengthA + limit];
}

TrackSuggestion::TrackSuggestion(const CampTables& tables) {
    appendNames(tables.trackAs.get(), tables.numberOfTrackA, names_);
    appendNames(tables.trackBs.get(), tables.numberOfTrackB, names_);
    foldedNames_.reserve(names_.size());
    for (const std::string& name : names_) foldedNames_.push_back(foldedName(name));
}

const std::string* TrackSuggestion::forChoice(const std::string& choice) {
    std::string folded = foldedName(choice);
    auto found = known_.find(folded);
    if (found != known_.end()) return found->second;
    const std::string* suggestion = closest(folded);
    known_.emplace(std::move(folded), suggestion);
    return suggestion;
}

const std::string* TrackSuggestion::closest(std::string_view foldedChoice) const {
    int best = editsAllowedFor(foldedChoice.size()) + 1;
    const std::string* suggestion = nullptr;
    // A later name must come strictly closer to win, so the first of equals stays.
    for (std::size_t n = 0; n < foldedNames_.size() && best > 1; ++n) {
        const int distance = boundedEditDistance(foldedChoice, foldedNames_[n], best - 1);
        if (distance < best) {
            best = distance;
            suggestion = &names_[n];
        }
    }
    // A distance of 0 is the track itself, which the look-up would have found.
    return best >= 1 ? suggestion : nullptr;
}
