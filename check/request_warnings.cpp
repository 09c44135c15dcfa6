#include "check/request_warnings.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

// The campers who can take none of their choices somewhere are named up to
// this many; a rule that shuts out a whole group is then said in one line.
constexpr int kMostCampersNamed = 10;

const char* columnName(RuleColumn column) {
    return column == RuleColumn::Gender ? "Gender" : "Grade";
}

// The campers' distinct cells in one column, as rules compare them: a rule
// matches a camper exactly when it matches the camper's cell, so a camp's
// few genders and grades answer for all its campers.
std::vector<std::string_view> distinctCells(const CampTables& tables, RuleColumn column) {
    std::unordered_set<std::string_view> seen;
    std::vector<std::string_view> cells;
    for (int c = 1; c <= tables.numberOfCampers; ++c) {
        const std::string_view cell = ruleCellOf(tables.campers[c], column);
        if (seen.insert(cell).second) cells.push_back(cell);
    }
    return cells;
}

bool anyMatch(const OnlyRule& rule, const std::vector<std::string_view>& cells) {
    for (std::string_view cell : cells) {
        for (const RuleValue& value : rule.values) {
            if (value.matches(cell)) return true;
        }
    }
    return false;
}

const track& trackOf(const CampTables& tables, const CampKeys& keys, int slot, int key) {
    const track* tracks = slot == kSlotA ? tables.trackAs.get() : tables.trackBs.get();
    return tracks[keys.index(slot).firstEntryOf(key)];
}

// A rule that no camper's cell meets leaves its track to the pinned alone.
void warnRulesNobodyMeets(const CampRequests& requests, const CampTables& tables,
                          const CampKeys& keys, RequestsReport& report) {
    const std::vector<std::string_view> genders = distinctCells(tables, RuleColumn::Gender);
    const std::vector<std::string_view> grades = distinctCells(tables, RuleColumn::Grade);
    int lastRow = -1;
    for (const OnlyRule& rule : requests.rules) {
        if (rule.row == lastRow) continue;  // a row for both times, said once
        lastRow = rule.row;
        if (anyMatch(rule, rule.column == RuleColumn::Gender ? genders : grades)) continue;
        report.warning(requestsLine(rule.line) + " lets no camper take " +
                       trackOf(tables, keys, rule.slot, rule.track).name() + ": no camper's " +
                       columnName(rule.column) + " matches it.");
    }
}

// Campers who may end up in a track under its rules: those pinned to it,
// and those who chose it, meet its rules and are pinned nowhere else there.
std::vector<int> mayTakeCounts(const CampRequests& requests, const CampTables& tables,
                               const CampKeys& keys, int slot) {
    std::vector<int> counts(static_cast<std::size_t>(keys.index(slot).trackNameCount()), 0);
    for (int c = 1; c <= tables.numberOfCampers; ++c) {
        if (const Pin* pin = requests.pinOf(c, slot)) {
            ++counts[static_cast<std::size_t>(pin->track)];
            continue;
        }
        const CamperKeys& names = keys.camperAt(c);
        for (int position = 1; position <= camper::kChoices; ++position) {
            const int key = names.choice[slot][position - 1];
            if (!keys.isTrackName(slot, key) || requests.rulesOn(slot, key).empty()) continue;
            if (choosingPosition(names, slot, key) != position) continue;  // chosen twice
            if (requests.mayTake(tables.campers[c], slot, key)) {
                ++counts[static_cast<std::size_t>(key)];
            }
        }
    }
    return counts;
}

// Tracks without rules are the cancellation advice's to judge.
void warnTracksShortOfMinimum(const CampRequests& requests, const CampTables& tables,
                              const CampKeys& keys, RequestsReport& report) {
    for (int slot : {kSlotA, kSlotB}) {
        const std::vector<int> counts = mayTakeCounts(requests, tables, keys, slot);
        for (std::size_t key = 0; key < counts.size(); ++key) {
            const std::vector<int>& rules = requests.rulesOn(slot, static_cast<int>(key));
            if (rules.empty()) continue;
            const track& ruled = trackOf(tables, keys, slot, static_cast<int>(key));
            if (counts[key] >= ruled.min()) continue;
            const OnlyRule& first = requests.rules[static_cast<std::size_t>(rules.front())];
            report.warning(requestsLine(first.line) + " leaves " + std::to_string(counts[key]) +
                           " campers who may take " + ruled.name() + " in " + trackTime(slot) +
                           ", fewer than its minimum of " + std::to_string(ruled.min()) + ".");
        }
    }
}

// Some choice names a track of the slot, and the rules bar every such one.
bool barredFromEveryChoice(const CampRequests& requests, const camper& entry,
                           const CamperKeys& names, const CampKeys& keys, int slot) {
    bool anyTrack = false;
    for (int position = 1; position <= camper::kChoices; ++position) {
        const int key = names.choice[slot][position - 1];
        if (!keys.isTrackName(slot, key)) continue;
        anyTrack = true;
        if (requests.mayTake(entry, slot, key)) return false;
    }
    return anyTrack;
}

void warnCampersWithoutChoice(const CampRequests& requests, const CampTables& tables,
                              const CampKeys& keys, RequestsReport& report) {
    int found = 0;
    for (int c = 1; c <= tables.numberOfCampers; ++c) {
        for (int slot : {kSlotA, kSlotB}) {
            if (requests.pinOf(c, slot) ||
                !barredFromEveryChoice(requests, tables.campers[c], keys.camperAt(c), keys, slot)) {
                continue;
            }
            if (++found > kMostCampersNamed) continue;
            report.warning("Line " + std::to_string(gridLineOf(tables.gridLines.campers, c)) +
                           " of the participant grid: " + std::string(tables.campers[c].name()) +
                           " can take none of his or her choices in " + trackTime(slot) +
                           " under the only rules.");
            report.hint("pin a track there, or the sort leaves him or her without one");
        }
    }
    if (found > kMostCampersNamed) {
        report.warning("And " + std::to_string(found - kMostCampersNamed) +
                       " more campers who can take none of their choices in a track time.");
    }
}

}  // namespace

void warnAboutRequests(const CampRequests& requests, const CampTables& tables,
                       const CampKeys& keys, RequestsReport& report) {
    warnRulesNobodyMeets(requests, tables, keys, report);
    warnTracksShortOfMinimum(requests, tables, keys, report);
    warnCampersWithoutChoice(requests, tables, keys, report);
}
