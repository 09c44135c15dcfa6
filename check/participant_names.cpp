#include "check/participant_names.h"

#include "check/name_suggestion.h"
#include "model/name_fold.h"

namespace {

std::string_view withoutTrailingBlanks(std::string_view name) {
    const std::size_t last = name.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : name.substr(0, last + 1);
}

// The key two names that meet share.
std::string foldedKey(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = static_cast<char>(foldedByte(static_cast<unsigned char>(c)));
    return key;
}

}  // namespace

ParticipantNames::ParticipantNames(const CampTables& tables) : tables_(tables) {
    byName_.reserve(static_cast<std::size_t>(tables.numberOfCampers + tables.numberOfAdults));
    for (int c = 1; c <= tables.numberOfCampers; ++c) {
        byName_[foldedKey(withoutTrailingBlanks(tables.campers[c].name()))].push_back({false, c});
    }
    for (int a = 1; a <= tables.numberOfAdults; ++a) {
        byName_[foldedKey(withoutTrailingBlanks(tables.adults[a].name()))].push_back({true, a});
    }
}

const std::vector<ParticipantRef>& ParticipantNames::named(std::string_view name) const {
    static const std::vector<ParticipantRef> kNobody;
    auto found = byName_.find(foldedKey(name));
    return found == byName_.end() ? kNobody : found->second;
}

std::int64_t ParticipantNames::lineOf(const ParticipantRef& who) const {
    return gridLineOf(who.adult ? tables_.gridLines.adults : tables_.gridLines.campers, who.entry);
}

const std::string* ParticipantNames::suggestionFor(std::string_view name) {
    if (camperNames_.empty()) {
        for (int c = 1; c <= tables_.numberOfCampers; ++c) {
            camperNames_.emplace_back(withoutTrailingBlanks(tables_.campers[c].name()));
        }
    }
    // A misspelt name tends to recur: each is worked out once.
    std::string key = foldedKey(name);
    auto known = suggestions_.find(key);
    if (known != suggestions_.end()) return known->second;
    const std::string* suggestion = suggestName(name, camperNames_);
    suggestions_.emplace(std::move(key), suggestion);
    return suggestion;
}
