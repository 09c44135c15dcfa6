#ifndef MULVO_MODEL_TRACK_INDEX_H
#define MULVO_MODEL_TRACK_INDEX_H

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/track.h"

// The entries of a track table by name, so that "every entry whose name
// matches" costs one look-up instead of a walk of the table. Names meet as
// under caseInsCompare, and the entries of a name come in table order, so
// callers visit the same entries in the same order as the walk would.
//
// Every name gets a key, a small number: the table's own names the keys 0
// to trackNameCount() - 1, other names (a camper's choices) later keys with
// no entries. Built over entries 1..entries; the names read then must not
// change while the index is used, the counts may.
class TrackIndex {
public:
    static constexpr int kUnknown = -1;

    TrackIndex(const track* tracks, int entries);

    // The key of a name, or kUnknown for one the index has not seen.
    int find(const std::string& name) const;
    // The key of a name, giving a new key to one the index has not seen.
    int keyOf(const std::string& name);

    // The table entries named so, ascending; none for a key that is no
    // track name (including kUnknown).
    const std::vector<int>& entriesOf(int key) const;
    // The first entry named so, or 0 for none.
    int firstEntryOf(int key) const;
    int keyOfEntry(int entry) const { return entryKeys_[static_cast<std::size_t>(entry)]; }

    int trackNameCount() const { return static_cast<int>(entries_.size()); }
    int keyCount() const { return static_cast<int>(keys_.size()); }

private:
    struct FoldedHash {
        std::size_t operator()(const std::string& name) const;
    };
    struct FoldedEqual {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    std::unordered_map<std::string, int, FoldedHash, FoldedEqual> keys_;
    std::vector<std::vector<int>> entries_;
    std::vector<int> entryKeys_;
};

#endif
