#ifndef MULVO_MODEL_CAMP_KEYS_H
#define MULVO_MODEL_CAMP_KEYS_H

#include <array>
#include <memory>
#include <vector>

#include "model/camper.h"
#include "model/track.h"
#include "model/track_index.h"

struct CampTables;

// The two track times, as indexes into CampKeys' per-slot arrays.
inline constexpr int kSlotA = 0;
inline constexpr int kSlotB = 1;

// What one camper's names are as keys of both slots' name indexes. Two
// names meet under caseInsCompare exactly when their keys in one index are
// equal, so every later stage compares numbers instead of folding texts.
struct CamperKeys {
    // choice[s][p - 1]: choice p, keyed in slot s's index.
    std::array<std::array<int, camper::kChoices>, 2> choice{};
    // held[s][i]: slot s's current track, keyed in slot i's index.
    std::array<std::array<int, 2>, 2> held{};
    // Bit p - 1 set: choice p is exactly the lower-case word "blank".
    unsigned blankChoices = 0;
    std::array<bool, 2> heldIsBlank{};

    bool choiceIsBlank(int position) const { return (blankChoices >> (position - 1)) & 1u; }
};

// Every camper's choices and current tracks resolved once, after the
// clean-up, against both open track tables; the canceled tables are known
// by how many entries each name has there. The check run keeps it with the
// tables, and whatever changes a camper's current track (the sort rounds'
// moves, the best assignment's placement) changes it here too. Entries are
// 1..campers, as in the camper table.
class CampKeys {
public:
    explicit CampKeys(const CampTables& tables);

    // Built from tables of these very counts.
    bool fits(const CampTables& tables) const;

    const TrackIndex& index(int slot) const { return slot == kSlotA ? indexA_ : indexB_; }
    const CamperKeys& camperAt(int c) const { return campers_[static_cast<std::size_t>(c)]; }
    int camperCount() const { return static_cast<int>(campers_.size()) - 1; }

    // The key "blank" has in a slot's index, whatever its letter case.
    int blankKey(int slot) const { return blankKeys_[static_cast<std::size_t>(slot)]; }
    bool isTrackName(int slot, int key) const {
        return key >= 0 && key < index(slot).trackNameCount();
    }
    // How many canceled entries of the slot bear the name.
    int canceledEntries(int slot, int key) const;

    // Slot `slot` of camper c now holds the camper's choice at `position`.
    void holdChoice(int c, int slot, int position);
    // Slot `slot` of camper c now holds the exact word "blank".
    void holdBlank(int c, int slot);
    // Slot `slot` of camper c now holds a name none of its choices spells
    // (a track it was pinned to); in an index that has not seen the name it
    // is kUnknown, which no choice's key is.
    void holdName(int c, int slot, const std::string& name);

private:
    TrackIndex indexA_;
    TrackIndex indexB_;
    std::array<int, 2> blankKeys_{};
    std::array<std::vector<int>, 2> canceledCounts_;
    std::vector<CamperKeys> campers_;
    std::array<int, 6> counts_{};
};

// The keys kept with the tables when they fit them; otherwise keys built
// now from the names as they are, held by `built` for the caller's stage.
const CampKeys& keysOf(const CampTables& tables, std::unique_ptr<CampKeys>& built);
CampKeys& keysOf(CampTables& tables, std::unique_ptr<CampKeys>& built);

#endif
