/*
 * Expands the rows into pairs of campers and counts, for both track times, how many pairs the
 * current tracks satisfy.
 */
#include "model/request_pairs.h"

std::vector<RequestPair> requestPairsOf(const std::vector<CamperGroup>& groups) {
    std::vector<RequestPair> pairs;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::vector<int>& campers = groups[g].campers;
        for (std::size_t i = 0; i < campers.size(); ++i) {
            // Starting past i gives each pairing once: campers 4, 7, 9 yield (4,7), (4,9), (7,9);
            // a row of one yields none.
            for (std::size_t j = i + 1; j < campers.size(); ++j) {
                pairs.push_back({static_cast<int>(g), groups[g].kind, campers[i], campers[j]});
            }
        }
    }
    return pairs;
}

bool pairShares(const RequestPair& pair, const CampKeys& keys, int slot) {
    const CamperKeys& first = keys.camperAt(pair.first);
    const CamperKeys& second = keys.camperAt(pair.second);
    // Tested first, as two blank holders would otherwise compare as equal.
    if (first.heldIsBlank[slot] || second.heldIsBlank[slot]) return false;
    const int held = first.held[slot][slot];
    return held == second.held[slot][slot] && keys.isTrackName(slot, held);
}

PairsKept countPairsKept(const CampRequests& requests, const CampKeys& keys) {
    PairsKept counts;
    for (const RequestPair& pair : requestPairsOf(requests.groups)) {
        const std::size_t kind = PairsKept::index(pair.kind);
        for (int slot : {kSlotA, kSlotB}) {
            // Both slots get the same count, which lets askedOf read slot 0 alone.
            ++counts.asked[kind][slot];
            counts.kept[kind][slot] += pairKept(pair, keys, slot);
        }
    }
    return counts;
}
