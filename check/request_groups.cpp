/*
 * Checks the groups of campers to be kept together or apart, one after another in the order given,
 * and writes what it finds to the report. Every group is first held against the pairs of the
 * groups before it, for contradictions. A group to be kept together is then reduced to the tracks
 * all its campers may hold in each slot, which shows whether it fits into one of them and whether
 * it can meet at all. The pairs seen so far are the only state carried from group to group.
 */
#include "check/request_groups.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// The tracks (keys) a camper may hold in a slot, sorted.
std::vector<int> tracksOf(const CampRequests& requests, const CampTables& tables,
                          const CampKeys& keys, int c, int slot) {
    // A pin overrides the choices: the pinned track is the only one, and it is not put to mayTake
    // here.
    if (const Pin* pin = requests.pinOf(c, slot)) return {pin->track};
    std::vector<int> tracks;
    const CamperKeys& names = keys.camperAt(c);
    for (int key : names.choice[slot]) {
        if (keys.isTrackName(slot, key) && requests.mayTake(tables.campers[c], slot, key)) {
            tracks.push_back(key);
        }
    }
    // Sorted for set_intersection in sharedTracks, and without repeats, since a camper may name
    // one track in several choices.
    std::sort(tracks.begin(), tracks.end());
    tracks.erase(std::unique(tracks.begin(), tracks.end()), tracks.end());
    return tracks;
}

// The tracks of the slot that every camper of the group may hold.
std::vector<int> sharedTracks(const CampRequests& requests, const CampTables& tables,
                              const CampKeys& keys, const CamperGroup& group, int slot) {
    // Starts from the first camper, so the group must not be empty. Each further camper can only
    // shrink the list, and the loop ends as soon as nothing is left.
    std::vector<int> shared = tracksOf(requests, tables, keys, group.campers.front(), slot);
    for (std::size_t i = 1; i < group.campers.size() && !shared.empty(); ++i) {
        const std::vector<int> own = tracksOf(requests, tables, keys, group.campers[i], slot);
        std::vector<int> both;
        std::set_intersection(shared.begin(), shared.end(), own.begin(), own.end(),
                              std::back_inserter(both));
        shared = std::move(both);
    }
    return shared;
}

// The most campers a track takes: a camper counts in every entry bearing
// its name, so the smallest maximum of them.
int mostTaken(const CampTables& tables, const CampKeys& keys, int slot, int key) {
    const track* tracks = slot == kSlotA ? tables.trackAs.get() : tables.trackBs.get();
    int most = -1;
    for (int entry : keys.index(slot).entriesOf(key)) {
        // Below zero means no entry seen yet. With entries of maximum 12 and 8 under one name the
        // result is 8; without entries it stays -1.
        if (most < 0 || tracks[entry].max() < most) most = tracks[entry].max();
    }
    return most;
}

const std::string& trackName(const CampTables& tables, const CampKeys& keys, int slot, int key) {
    const track* tracks = slot == kSlotA ? tables.trackAs.get() : tables.trackBs.get();
    return tracks[keys.index(slot).firstEntryOf(key)].name();
}

std::string nameOf(const CampTables& tables, int c) {
    return std::string(tables.campers[c].name());
}

// "Ann Lee and Bob Ray", "Ann Lee, Bob Ray and Cy Dow"
std::string namesOf(const CampTables& tables, const std::vector<int>& campers) {
    std::string names;
    for (std::size_t i = 0; i < campers.size(); ++i) {
        if (i > 0) names += i + 1 == campers.size() ? " and " : ", ";
        names += nameOf(tables, campers[i]);
    }
    return names;
}

using CamperPair = std::pair<int, int>;

// The smaller number goes first, so that campers 7 and 3 give the same map key, (3, 7), whichever
// order a row lists them in.
CamperPair pairOf(int a, int b) { return a < b ? CamperPair{a, b} : CamperPair{b, a}; }

// One checker must serve all groups of a run, because its two maps remember the pairs of earlier
// rows. It keeps references only, so the requests, tables, keys and report must outlive it.
class GroupChecker {
public:
    GroupChecker(const CampRequests& requests, const CampTables& tables, const CampKeys& keys,
                 RequestsReport& report)
        : requests_(requests), tables_(tables), keys_(keys), report_(report) {}

    void check(const CamperGroup& group) {
        checkAgainstEarlierRows(group);
        // A group kept apart needs no common track, so the contradiction check is all that applies
        // to it.
        if (group.kind != GroupKind::Together) return;
        std::array<std::vector<int>, 2> shared;
        for (int slot : {kSlotA, kSlotB}) {
            shared[slot] = sharedTracks(requests_, tables_, keys_, group, slot);
        }
        checkSize(group, shared);
        // With nothing shared in either slot one warning covers both; the return keeps the loop
        // below from adding one for each slot.
        if (shared[kSlotA].empty() && shared[kSlotB].empty()) {
            warnNeverTogether(group, "either track time", "",
                              "pins to one track in each time would keep them together");
            return;
        }
        for (int slot : {kSlotA, kSlotB}) {
            if (shared[slot].empty()) {
                warnNeverTogether(group, trackTime(slot), " there",
                                  "pins to one track there would keep them together");
            }
        }
    }

private:
    // Reported at the later row, once for each pair the rows share.
    void checkAgainstEarlierRows(const CamperGroup& group) {
        const bool together = group.kind == GroupKind::Together;
        // Pairs are recorded under the row's own kind and looked up under the opposite kind. A row
        // of four campers makes six pairs.
        std::map<CamperPair, std::int64_t>& own = together ? togetherLines_ : apartLines_;
        const std::map<CamperPair, std::int64_t>& other = together ? apartLines_ : togetherLines_;
        const std::vector<int>& campers = group.campers;
        for (std::size_t i = 0; i < campers.size(); ++i) {
            for (std::size_t j = i + 1; j < campers.size(); ++j) {
                const CamperPair pair = pairOf(campers[i], campers[j]);
                const auto earlier = other.find(pair);
                if (earlier != other.end()) {
                    report_.error(requestsLine(group.line) + (together ? " puts " : " keeps ") +
                                  nameOf(tables_, campers[i]) + " and " +
                                  nameOf(tables_, campers[j]) +
                                  (together ? " together, but line " : " apart, but line ") +
                                  std::to_string(earlier->second) +
                                  (together ? " keeps them apart." : " puts them together."));
                }
                // Recorded even after a contradiction, so later rows are held against this one
                // too. emplace leaves an existing pair alone, so messages cite the first row that
                // named it.
                own.emplace(pair, group.line);
            }
        }
    }

    // An error is due only when the group exceeds even the roomiest shared track of both slots. If
    // the shared tracks take 4 and 6, five campers pass because of the 6, while seven are reported
    // against it.
    void checkSize(const CamperGroup& group, const std::array<std::vector<int>, 2>& shared) {
        int largest = -1, largestSlot = kSlotA, largestKey = -1;
        for (int slot : {kSlotA, kSlotB}) {
            for (int key : shared[slot]) {
                const int most = mostTaken(tables_, keys_, slot, key);
                // On a tie the track found first stays: slot A before slot B, and the lower key
                // within a slot.
                if (most <= largest) continue;
                largest = most;
                largestSlot = slot;
                largestKey = key;
            }
        }
        const int campers = static_cast<int>(group.campers.size());
        // No key means no shared track, which check() reports as a warning instead.
        if (largestKey < 0 || campers <= largest) return;
        report_.error(requestsLine(group.line) + " puts " + std::to_string(campers) +
                      " campers together, but the largest track they could all share, " +
                      trackName(tables_, keys_, largestSlot, largestKey) + " in " +
                      trackTime(largestSlot) + ", takes at most " + std::to_string(largest) +
                      ".");
    }

    void warnNeverTogether(const CamperGroup& group, const std::string& where,
                           const char* there, const char* hint) {
        // For three or more the text says "all be together", since some of them may still share a
        // track.
        const bool two = group.campers.size() == 2;
        report_.warning(requestsLine(group.line) + ": " + namesOf(tables_, group.campers) +
                        " share no choice in " + where + ", so they can never " +
                        (two ? "be" : "all be") + " together" + there + ".");
        report_.hint(hint);
    }

    const CampRequests& requests_;
    const CampTables& tables_;
    const CampKeys& keys_;
    RequestsReport& report_;
    std::map<CamperPair, std::int64_t> togetherLines_, apartLines_;
};

}  // namespace

void checkGroups(const CampRequests& requests, const CampTables& tables, const CampKeys& keys,
                 RequestsReport& report) {
    GroupChecker checker(requests, tables, keys, report);
    for (const CamperGroup& group : requests.groups) checker.check(group);
}
