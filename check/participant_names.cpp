/*
 * Finds participants by name through a list of name hashes, built once by the constructor and
 * sorted so that a lookup can search it by halves and then compare the names themselves.
 * Suggestions take a second path, over a list of camper names and a store of earlier answers, both
 * filled on demand. The tables are held by reference, so they must outlive the object and keep
 * their names and counts unchanged.
 */
#include "check/participant_names.h"

#include <algorithm>
#include <tuple>

#include "check/name_suggestion.h"
#include "model/name_fold.h"

namespace {

std::string_view withoutTrailingBlanks(std::string_view name) {
    const std::size_t last = name.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : name.substr(0, last + 1);
}

unsigned char folded(char c) { return foldedByte(static_cast<unsigned char>(c)); }

// Names that meet hash alike: FNV-1a over the folded bytes.
std::uint64_t foldedHash(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : name) hash = (hash ^ folded(c)) * 1099511628211ull;
    return hash;
}

}  // namespace

ParticipantNames::ParticipantNames(const CampTables& tables) : tables_(tables) {
    byHash_.reserve(static_cast<std::size_t>(std::max(0, tables.numberOfCampers)) +
                    static_cast<std::size_t>(std::max(0, tables.numberOfAdults)));
    for (int c = 1; c <= tables.numberOfCampers; ++c) {
        const ParticipantRef who{false, c};
        byHash_.push_back({foldedHash(nameOf(who)), who});
    }
    for (int a = 1; a <= tables.numberOfAdults; ++a) {
        const ParticipantRef who{true, a};
        byHash_.push_back({foldedHash(nameOf(who)), who});
    }
    // False sorts before true, so among equal hashes campers precede adults, each in entry order,
    // which is the order named() returns.
    std::sort(byHash_.begin(), byHash_.end(), [](const Hashed& x, const Hashed& y) {
        return std::tie(x.hash, x.who.adult, x.who.entry) <
               std::tie(y.hash, y.who.adult, y.who.entry);
    });
}

std::string_view ParticipantNames::nameOf(const ParticipantRef& who) const {
    const camper& entry = who.adult ? tables_.adults[who.entry] : tables_.campers[who.entry];
    return withoutTrailingBlanks(entry.name());
}

// The given name is used as it stands: "Ann " with a blank does not find "Ann".
std::vector<ParticipantRef> ParticipantNames::named(std::string_view name) const {
    const std::uint64_t hash = foldedHash(name);
    auto first = std::lower_bound(
        byHash_.begin(), byHash_.end(), hash,
        [](const Hashed& h, std::uint64_t value) { return h.hash < value; });
    std::vector<ParticipantRef> bearers;
    for (auto at = first; at != byHash_.end() && at->hash == hash; ++at) {
        if (equalFolded(nameOf(at->who), name)) bearers.push_back(at->who);
    }
    return bearers;
}

std::int64_t ParticipantNames::lineOf(const ParticipantRef& who) const {
    return gridLineOf(who.adult ? tables_.gridLines.adults : tables_.gridLines.campers, who.entry);
}

const std::string* ParticipantNames::suggestionFor(std::string_view name) {
    // Filled once and then left alone: suggestions_ points at these strings, and a vector that
    // grew would leave those pointers dangling.
    if (camperNames_.empty()) {
        for (int c = 1; c <= tables_.numberOfCampers; ++c) {
            camperNames_.emplace_back(nameOf({false, c}));
        }
    }
    // A misspelt name tends to recur: each is worked out once.
    std::string key(name);
    for (char& c : key) c = static_cast<char>(folded(c));
    auto known = suggestions_.find(key);
    // A stored null is an answer too: no camper was close enough, and the search is not repeated.
    if (known != suggestions_.end()) return known->second;
    const std::string* suggestion = suggestName(name, camperNames_);
    suggestions_.emplace(std::move(key), suggestion);
    return suggestion;
}
