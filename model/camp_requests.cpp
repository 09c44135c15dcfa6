/*
 * Parses the values of only rules and answers which pins and rules bear on a camper and a track.
 * ruleValueOf keeps a value as text, with a number range where it spells one, and matches later
 * tests a camper's cell against both. Once pins and rules are filled, index builds the tables that
 * pinOf, rulesOn and mayTake look in; a change to either list calls for building them again.
 */
#include "model/camp_requests.h"

#include "model/blanks.h"
#include "model/name_fold.h"

namespace {

// Grades beyond this are no grades: the number is not worth reading.
constexpr std::size_t kMostDigits = 18;

}  // namespace

std::string_view ruleCellOf(const camper& c, RuleColumn column) {
    return column == RuleColumn::Gender ? c.getGender() : c.getGrade();
}

long long wholeNumberOf(std::string_view cell) {
    cell = trimmedOfBlanks(cell);
    // Eighteen digits stay below the largest long long, so the sum cannot overflow. Blanks at the
    // ends do not count towards the length.
    if (cell.empty() || cell.size() > kMostDigits) return -1;
    long long number = 0;
    for (char c : cell) {
        if (c < '0' || c > '9') return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}

RuleValue ruleValueOf(std::string text) {
    RuleValue value;
    const std::size_t dash = text.find('-');
    // Splits at the first dash: "9-12" gives 9 and 12, while "K-2" or "1-2-3" fails on one side
    // and stays plain text.
    if (dash != std::string::npos) {
        const long long low = wholeNumberOf(std::string_view(text).substr(0, dash));
        const long long high = wholeNumberOf(std::string_view(text).substr(dash + 1));
        if (low >= 0 && high >= 0) {
            value.isRange = true;
            value.low = low;
            value.high = high;
        }
    }
    // Moved last, because the views above look into text.
    value.text = std::move(text);
    return value;
}

bool RuleValue::matches(std::string_view cell) const {
    if (equalFolded(trimmedOfBlanks(cell), text)) return true;
    if (!isRange) return false;
    const long long number = wholeNumberOf(cell);
    return number >= 0 && number >= low && number <= high;
}

bool OnlyRule::admits(const camper& c) const {
    const std::string_view cell = ruleCellOf(c, column);
    for (const RuleValue& value : values) {
        if (value.matches(cell)) return true;
    }
    return false;
}

void CampRequests::index(int campers, std::array<int, 2> trackNames) {
    for (int slot = 0; slot < 2; ++slot) {
        pinOfCamper_[slot].assign(static_cast<std::size_t>(campers > 0 ? campers : 0) + 1, -1);
        rulesOnTrack_[slot].assign(static_cast<std::size_t>(trackNames[slot]), {});
    }
    for (std::size_t p = 0; p < pins.size(); ++p) {
        int& pinned = pinOfCamper_[pins[p].slot][static_cast<std::size_t>(pins[p].camper)];
        // With several pins for one camper and slot, the earliest in the list wins.
        if (pinned < 0) pinned = static_cast<int>(p);
    }
    for (std::size_t r = 0; r < rules.size(); ++r) {
        rulesOnTrack_[rules[r].slot][static_cast<std::size_t>(rules[r].track)].push_back(
            static_cast<int>(r));
    }
}

const Pin* CampRequests::pinOf(int c, int slot) const {
    const std::vector<int>& pinned = pinOfCamper_[slot];
    if (c < 0 || static_cast<std::size_t>(c) >= pinned.size()) return nullptr;
    const int p = pinned[static_cast<std::size_t>(c)];
    return p < 0 ? nullptr : &pins[static_cast<std::size_t>(p)];
}

const std::vector<int>& CampRequests::rulesOn(int slot, int track) const {
    // Static, so the reference returned for an unknown track stays valid after the call.
    static const std::vector<int> kNone;
    const std::vector<std::vector<int>>& onTrack = rulesOnTrack_[slot];
    if (track < 0 || static_cast<std::size_t>(track) >= onTrack.size()) return kNone;
    return onTrack[static_cast<std::size_t>(track)];
}

bool CampRequests::mayTake(const camper& c, int slot, int track) const {
    // Every rule must admit the camper, while values inside one rule are alternatives: with Grade
    // 9-12 and Grade 11 as two rules, grade 10 passes the first and is refused by the second.
    for (int r : rulesOn(slot, track)) {
        if (!rules[static_cast<std::size_t>(r)].admits(c)) return false;
    }
    return true;
}

int choosingPosition(const CamperKeys& keys, int slot, int track) {
    for (int position = 1; position <= camper::kChoices; ++position) {
        // For a track chosen twice the lower position is returned: keys 4, 7, 4 give 1 for track
        // 4.
        if (keys.choice[slot][position - 1] == track) return position;
    }
    return 0;
}
