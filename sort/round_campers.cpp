/*
 * Builds what a sort round walks: numeric copies of the campers, and lists that lead from a track
 * name to the campers concerned. keyRoundCampers comes first, as both list classes are built from
 * its result and skip its unused entry 0. RankingLists stays fixed once built, while HolderLists
 * keeps a reference to the campers, reads their held keys anew and must hear of each move through
 * noteMove.
 */
#include "sort/round_campers.h"

#include <algorithm>

std::vector<RoundCamper> keyRoundCampers(const CampKeys& keys, int slot) {
    const int other = slot == kSlotA ? kSlotB : kSlotA;
    std::vector<RoundCamper> keyed(static_cast<std::size_t>(keys.camperCount()) + 1);
    for (int c = 1; c <= keys.camperCount(); ++c) {
        const CamperKeys& names = keys.camperAt(c);
        RoundCamper& entry = keyed[static_cast<std::size_t>(c)];
        for (int offset = 0; offset < kChoiceOffsets; ++offset) {
            // Offset 0 is the second choice.
            entry.destinations[offset] = names.choice[slot][offset + 1];
            entry.destinationIsBlank[offset] = names.choiceIsBlank(offset + 2);
        }
        // The other slot's track, but keyed in this slot's index, so that it can be compared with
        // held and with the destinations.
        entry.other = names.held[other][slot];
        entry.held = names.held[slot][slot];
        entry.heldIsBlank = names.heldIsBlank[slot];
    }
    return keyed;
}

RankingLists::RankingLists(const std::vector<RoundCamper>& campers, int trackNames)
    : starts_(static_cast<std::size_t>(trackNames) * kChoiceOffsets + 1, 0) {
    // With 3 track names there are 12 lists, and key 2 at offset 1 is list 2 * 4 + 1 = 9. A key
    // outside the track names gets no list.
    const auto listOf = [trackNames](int key, int offset) {
        return key < 0 || key >= trackNames
                   ? std::size_t(-1)
                   : static_cast<std::size_t>(key) * kChoiceOffsets +
                         static_cast<std::size_t>(offset);
    };
    // Counted, then dealt in grid order.
    for (std::size_t c = 1; c < campers.size(); ++c) {
        for (int offset = 0; offset < kChoiceOffsets; ++offset) {
            const std::size_t list = listOf(campers[c].destinations[offset], offset);
            // Counted one place ahead, so that the running sum leaves each list's start at its own
            // index and its end at the next: sizes 2, 0, 3 give starts 0, 2, 2, 5.
            if (list != std::size_t(-1)) ++starts_[list + 1];
        }
    }
    for (std::size_t list = 1; list < starts_.size(); ++list) starts_[list] += starts_[list - 1];
    campers_.resize(starts_.back());
    std::vector<std::size_t> next(starts_.begin(), starts_.end() - 1);
    for (std::size_t c = 1; c < campers.size(); ++c) {
        for (int offset = 0; offset < kChoiceOffsets; ++offset) {
            const std::size_t list = listOf(campers[c].destinations[offset], offset);
            if (list != std::size_t(-1)) campers_[next[list]++] = static_cast<int>(c);
        }
    }
}

HolderLists::HolderLists(const std::vector<RoundCamper>& campers, int trackNames)
    : campers_(campers),
      lists_(static_cast<std::size_t>(trackNames)),
      stale_(static_cast<std::size_t>(trackNames), false) {
    for (std::size_t c = 1; c < campers.size(); ++c) {
        int key = campers[c].held;
        if (isTrackName(key)) lists_[static_cast<std::size_t>(key)].push_back(static_cast<int>(c));
    }
}

// The key must be that of a track name, as it indexes the lists unchecked.
const std::vector<int>& HolderLists::holdersOf(int key) {
    std::vector<int>& list = lists_[static_cast<std::size_t>(key)];
    if (stale_[static_cast<std::size_t>(key)]) {
        // Campers who left since are dropped; those who came are sorted in.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&](int c) {
                                      return campers_[static_cast<std::size_t>(c)].held != key;
                                  }),
                   list.end());
        std::sort(list.begin(), list.end());
        // A camper who left and came back is listed twice, as noteMove takes nobody out: 3, 7, 7
        // becomes 3, 7. This relies on the sort before it.
        list.erase(std::unique(list.begin(), list.end()), list.end());
        stale_[static_cast<std::size_t>(key)] = false;
    }
    return list;
}

void HolderLists::noteMove(int camper, int from, int to) {
    if (isTrackName(from)) stale_[static_cast<std::size_t>(from)] = true;
    if (isTrackName(to)) {
        lists_[static_cast<std::size_t>(to)].push_back(camper);
        stale_[static_cast<std::size_t>(to)] = true;
    }
}
