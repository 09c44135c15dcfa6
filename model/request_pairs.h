#ifndef MULVO_MODEL_REQUEST_PAIRS_H
#define MULVO_MODEL_REQUEST_PAIRS_H

#include <array>
#include <vector>

#include "model/camp_keys.h"
#include "model/camp_requests.h"

// One pair of campers of a together or apart row. A row of k campers holds
// k(k-1)/2 pairs, and each is a wish of its own in each track time; a pair
// two rows name is two wishes.
struct RequestPair {
    int group = 0;  // its row among CampRequests::groups
    GroupKind kind = GroupKind::Together;
    int first = 0;   // the campers' entries in the camper table, in the
    int second = 0;  // row's order
};

// Every row's pairs, row by row, each row's in the order of its campers.
std::vector<RequestPair> requestPairsOf(const std::vector<CamperGroup>& groups);

// The pair's campers hold one running track in the slot: "blank", a
// canceled track or a name the slot does not run is nobody's track.
bool pairShares(const RequestPair& pair, const CampKeys& keys, int slot);

// Whether the assignment keeps the pair's wish in the slot: a together pair
// shares a track there, an apart pair does not.
inline bool pairKept(const RequestPair& pair, const CampKeys& keys, int slot) {
    return pairShares(pair, keys, slot) == (pair.kind == GroupKind::Together);
}

// The pairs asked for and kept, by kind (GroupKind's order) and slot, as
// the campers' current tracks keep them.
struct PairsKept {
    std::array<std::array<long long, 2>, 2> asked{};
    std::array<std::array<long long, 2>, 2> kept{};

    long long askedOf(GroupKind kind) const { return asked[index(kind)][0]; }
    long long keptOf(GroupKind kind) const {
        return kept[index(kind)][0] + kept[index(kind)][1];
    }
    static std::size_t index(GroupKind kind) { return kind == GroupKind::Together ? 0 : 1; }
};

PairsKept countPairsKept(const CampRequests& requests, const CampKeys& keys);

#endif
