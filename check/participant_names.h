#ifndef MULVO_CHECK_PARTICIPANT_NAMES_H
#define MULVO_CHECK_PARTICIPANT_NAMES_H

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/camp_tables.h"

// A participant as the tables hold it: a camper's or an adult's entry.
struct ParticipantRef {
    bool adult = false;
    int entry = 0;
};

// The participants by name, as a requests grid names them: a name meets a
// participant's when they are equal under caseInsCompare once the
// participant's trailing blanks are removed.
class ParticipantNames {
public:
    explicit ParticipantNames(const CampTables& tables);

    // Everyone bearing the name, campers first, each in grid order.
    std::vector<ParticipantRef> named(std::string_view name) const;
    // The participant grid line a participant's row began on.
    std::int64_t lineOf(const ParticipantRef& who) const;
    // The camper most likely meant by a name nobody bears, or null.
    const std::string* suggestionFor(std::string_view name);

private:
    // A camp of a hundred thousand campers is looked up by a few names:
    // every name is hashed once into a sorted list, and no name is copied.
    struct Hashed {
        std::uint64_t hash;
        ParticipantRef who;
    };
    std::string_view nameOf(const ParticipantRef& who) const;

    const CampTables& tables_;
    std::vector<Hashed> byHash_;
    std::vector<std::string> camperNames_;  // made for the first suggestion
    std::unordered_map<std::string, const std::string*> suggestions_;
};

#endif
