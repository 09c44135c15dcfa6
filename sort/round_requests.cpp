/*
 * Edits a round's keyed campers before its passes run, so that the passes need no request tests of
 * their own: they meet kUnknown, which RankingLists puts in no list and the separation pass skips.
 */
#include "sort/round_requests.h"

void keepRequests(std::vector<RoundCamper>& keyed, const CampRequests& requests,
                  const camper* campers, int slot) {
    for (std::size_t c = 1; c < keyed.size(); ++c) {
        RoundCamper& entry = keyed[c];
        const bool pinned = requests.pinOf(static_cast<int>(c), slot) != nullptr;
        for (int offset = 0; offset < kChoiceOffsets; ++offset) {
            int& destination = entry.destinations[offset];
            if (pinned || !requests.mayTake(campers[c], slot, destination)) {
                destination = TrackIndex::kUnknown;
                entry.destinationIsBlank[offset] = false;
            }
        }
        // A pinned track is never walked on from, whatever it is called.
        if (pinned) entry.heldIsBlank = false;
    }
}
