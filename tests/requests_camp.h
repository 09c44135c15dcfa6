#ifndef MULVO_TESTS_REQUESTS_CAMP_H
#define MULVO_TESTS_REQUESTS_CAMP_H

// Requests for camps built in memory, kept twice: as the rows of a requests
// grid, which the check reads into the tables, and as plain names, which
// the tests judge by on their own, name by name, as an organiser would.

#include <algorithm>
#include <cctype>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "check/requests_check.h"
#include "model/camp_tables.h"
#include "model/compare.h"

struct RawPin {
    int camper;  // entry in the camper table
    bool slotA;
    std::string track;
};

struct RawRule {
    bool slotA;
    std::string track;
    bool gender;  // else the grade
    std::vector<std::string> values;
};

// A together or apart row: its campers' entries in the camper table.
struct RawGroup {
    bool together;
    std::vector<int> campers;
};

struct RawRequests {
    std::vector<RawPin> pins;
    std::vector<RawRule> rules;
    std::vector<RawGroup> groups{};
};

namespace requests_camp_detail {

inline std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

inline std::string trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

inline bool allDigits(const std::string& text) {
    return !text.empty() && text.size() < 10 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

inline bool valueMatches(const std::string& value, const std::string& cell) {
    const std::string v = trimmed(value), c = trimmed(cell);
    if (lowered(v) == lowered(c)) return true;
    const std::size_t dash = v.find('-');
    if (dash == std::string::npos) return false;
    const std::string low = trimmed(v.substr(0, dash)), high = trimmed(v.substr(dash + 1));
    if (!allDigits(low) || !allDigits(high) || !allDigits(c)) return false;
    return std::stoi(low) <= std::stoi(c) && std::stoi(c) <= std::stoi(high);
}

}  // namespace requests_camp_detail

// Every rule on the track in that slot admits the camper.
inline bool rawMayTake(const RawRequests& requests, const camper& c, bool slotA,
                       const std::string& track) {
    for (const RawRule& rule : requests.rules) {
        if (rule.slotA != slotA || !caseInsCompare(rule.track, track)) continue;
        const std::string_view cell = rule.gender ? c.getGender() : c.getGrade();
        bool admitted = false;
        for (const std::string& value : rule.values) {
            admitted = admitted || requests_camp_detail::valueMatches(value, std::string(cell));
        }
        if (!admitted) return false;
    }
    return true;
}

inline const RawPin* rawPinOf(const RawRequests& requests, int c, bool slotA) {
    for (const RawPin& pin : requests.pins) {
        if (pin.camper == c && pin.slotA == slotA) return &pin;
    }
    return nullptr;
}

// The requests grid's rows for these requests.
inline std::string requestRows(const RawRequests& requests, const CampTables& tables) {
    std::ostringstream rows;
    rows << "Kind,Camper or time,Track,Column,Values\n";
    for (const RawPin& pin : requests.pins) {
        rows << "pin," << tables.campers[pin.camper].name() << "," << (pin.slotA ? "A" : "B")
             << "," << pin.track << "\n";
    }
    for (const RawRule& rule : requests.rules) {
        rows << "only," << (rule.slotA ? "A" : "B") << "," << rule.track << ","
             << (rule.gender ? "Gender" : "Grade");
        for (const std::string& value : rule.values) rows << "," << value;
        rows << "\n";
    }
    for (const RawGroup& group : requests.groups) {
        rows << (group.together ? "together" : "apart");
        for (int c : group.campers) rows << "," << tables.campers[c].name();
        rows << "\n";
    }
    return rows.str();
}

// Checks the requests into the tables as the check run does; returns the
// number of errors the check found in them.
inline int loadRequests(CampTables& tables, const RawRequests& requests, std::ostream& window) {
    return checkRequests(GridSource::fromBytes(requestRows(requests, tables)).read(), tables,
                         window);
}

// Gives camper c a gender and a grade, as its participant row would.
inline void setCamperCells(CampTables& tables, int c, const std::string& gender,
                           const std::string& grade) {
    camper& entry = tables.campers[c];
    // Copies first: the record's texts are replaced as it is filled.
    auto own = [](std::string_view text) { return std::string(text); };
    entry.addNewCamper(own(entry.name()), gender, grade, own(entry.getChurch()),
                       own(entry.getBibleStudy()), own(entry.getC1()), own(entry.getC2()),
                       own(entry.getC3()), own(entry.getC4()), own(entry.getC5()));
}

// Some pins and rules for a loaded camp, made up from its own names: a few
// tracks open to one gender or a range of grades, then a few campers pinned
// to a track of their choice or another, as far as the rules and the
// tracks' maximums let them.
inline RawRequests randomRequests(const CampTables& tables, std::mt19937& random,
                                  int pinPercent, int rules) {
    auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    auto trackIn = [&](bool slotA) -> const track* {
        const int tracks = slotA ? tables.numberOfTrackA : tables.numberOfTrackB;
        if (tracks == 0) return nullptr;
        return &(slotA ? tables.trackAs : tables.trackBs)[between(1, tracks)];
    };
    RawRequests requests;
    for (int r = 0; r < rules; ++r) {
        const bool slotA = between(0, 1) == 0;
        const track* ruled = trackIn(slotA);
        if (!ruled) continue;
        RawRule rule{slotA, ruled->name(), between(0, 1) == 0, {}};
        if (rule.gender) {
            rule.values = {between(0, 1) ? "f" : "M"};
        } else {
            const int low = between(6, 12);
            rule.values = {std::to_string(low) + "-" + std::to_string(between(low, 12))};
        }
        requests.rules.push_back(rule);
    }
    std::vector<std::pair<const track*, int>> pinned;  // track, campers pinned to it
    for (int c = 1; c <= tables.numberOfCampers; ++c) {
        std::string pinnedInA;
        for (bool slotA : {true, false}) {
            const track* to = trackIn(slotA);
            if (!to || between(1, 100) > pinPercent) continue;
            if (!rawMayTake(requests, tables.campers[c], slotA, to->name())) continue;
            if (!slotA && caseInsCompare(pinnedInA, to->name())) continue;
            auto count = std::find_if(pinned.begin(), pinned.end(),
                                      [&](const auto& p) { return p.first == to; });
            if (count == pinned.end()) count = pinned.insert(pinned.end(), {to, 0});
            if (count->second >= to->max()) continue;
            ++count->second;
            if (slotA) pinnedInA = to->name();
            requests.pins.push_back({c, slotA, to->name()});
        }
    }
    return requests;
}

#endif
