#ifndef MULVO_SORT_ROUND_CAMPERS_H
#define MULVO_SORT_ROUND_CAMPERS_H

#include <array>
#include <vector>

#include "model/camp_keys.h"

// Choice offsets 0 to 3: the second to fifth choice.
inline constexpr int kChoiceOffsets = 4;

// What a sort round asks of one camper, as keys of the slot's name index,
// so that its tests compare numbers instead of copied names. The choices
// and the other slot's track do not change during a round; the slot track
// is kept in step with every move.
struct RoundCamper {
    std::array<int, kChoiceOffsets> destinations{};
    // The exact lower-case word "blank", which only the separation pass
    // tells apart from other spellings.
    std::array<bool, kChoiceOffsets> destinationIsBlank{};
    int other = TrackIndex::kUnknown;
    int held = TrackIndex::kUnknown;
    bool heldIsBlank = false;
};

// Entries 1..count for the camp's campers, keyed in the slot's index; entry
// 0 unused, as in the table.
std::vector<RoundCamper> keyRoundCampers(const CampKeys& keys, int slot);

// For each track name of the slot and each choice offset, the campers whose
// destination there is that track, in grid order: the only campers a fill
// walk over the track can move.
class RankingLists {
public:
    // One list: campers in grid order.
    struct Ranking {
        const int* first;
        const int* last;
        const int* begin() const { return first; }
        const int* end() const { return last; }
    };

    RankingLists(const std::vector<RoundCamper>& campers, int trackNames);
    Ranking ranking(int key, int offset) const {
        const std::size_t list =
            static_cast<std::size_t>(key) * kChoiceOffsets + static_cast<std::size_t>(offset);
        return {campers_.data() + starts_[list], campers_.data() + starts_[list + 1]};
    }

private:
    // Every list in one array, one after the other: a big camp's thousands
    // of lists would otherwise each grow on their own.
    std::vector<std::size_t> starts_;
    std::vector<int> campers_;
};

// For each track name of the slot, the campers holding it, in grid order:
// the only campers a relief walk over the track can move. Moves are noted
// as they happen; a list is put right when it is next asked for.
class HolderLists {
public:
    HolderLists(const std::vector<RoundCamper>& campers, int trackNames);
    // The list may grow while it is walked (a move between two entries of
    // one name); the campers added then are already in it.
    const std::vector<int>& holdersOf(int key);
    void noteMove(int camper, int from, int to);

private:
    bool isTrackName(int key) const {
        return key >= 0 && key < static_cast<int>(lists_.size());
    }

    const std::vector<RoundCamper>& campers_;
    std::vector<std::vector<int>> lists_;
    std::vector<bool> stale_;
};

#endif
