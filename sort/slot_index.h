#ifndef MULVO_SORT_SLOT_INDEX_H
#define MULVO_SORT_SLOT_INDEX_H

#include <memory>
#include <string>

#include "model/track.h"
#include "model/track_index.h"
#include "model/wrapping_arithmetic.h"

// One slot's track table with its name index: the buffer queries and the
// move of tallies.h, answered by key instead of by a walk of the table. The
// answers are those of checkRemovalBuffer, checkAdditionBuffer and
// tracksMove with a valid slot letter and the same table; the names must
// not change while it is used.
class SlotIndex {
public:
    SlotIndex(track* tracks, int entries)
        : tracks_(tracks), own_(std::make_unique<TrackIndex>(tracks, entries)), index_(*own_) {}
    // Over an index built for this table already (the camp's keys).
    SlotIndex(track* tracks, const TrackIndex& index) : tracks_(tracks), index_(index) {}

    // A borrowed index takes no new names: an unseen one is kUnknown.
    int keyOf(const std::string& name) { return own_ ? own_->keyOf(name) : index_.find(name); }

    // From the first entry of the name; 1 for a name that is no track.
    int removalBuffer(int key) const {
        int entry = index_.firstEntryOf(key);
        if (!entry) return 1;
        return wrappingDifference(tracks_[entry].currentCount(), tracks_[entry].min());
    }
    // From the first entry of the name; 0 for a name that is no track.
    int additionBuffer(int key) const {
        int entry = index_.firstEntryOf(key);
        if (!entry) return 0;
        return wrappingDifference(tracks_[entry].max(), tracks_[entry].currentCount());
    }
    // Every entry of the origin's name loses one, every entry of the
    // destination's name gains one.
    void move(int from, int to) {
        for (int entry : index_.entriesOf(from)) tracks_[entry].subtractOne();
        for (int entry : index_.entriesOf(to)) tracks_[entry].addOne();
    }

    const TrackIndex& index() const { return index_; }

private:
    track* tracks_;
    std::unique_ptr<TrackIndex> own_;
    const TrackIndex& index_;
};

#endif
