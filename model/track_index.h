#ifndef MULVO_MODEL_TRACK_INDEX_H
#define MULVO_MODEL_TRACK_INDEX_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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
    int find(std::string_view name) const;
    // The key of a name, giving a new key to one the index has not seen.
    int keyOf(std::string_view name);

    // The table entries named so, ascending; none for a key that is no
    // track name (including kUnknown).
    const std::vector<int>& entriesOf(int key) const;
    // The first entry named so, or 0 for none.
    int firstEntryOf(int key) const;
    int keyOfEntry(int entry) const { return entryKeys_[static_cast<std::size_t>(entry)]; }

    int trackNameCount() const { return static_cast<int>(entries_.size()); }
    int keyCount() const { return static_cast<int>(names_.size()); }

private:
    // A name of up to 16 bytes as spelt: its size and first and last eight
    // bytes say exactly which bytes it is.
    struct Spelling {
        std::uint64_t first = 0;
        std::uint64_t last = 0;
        std::uint32_t size = 0;
        std::int32_t key = kUnknown;  // kUnknown: a free slot
    };
    static constexpr std::size_t kLongestSpelling = 16;

    // Where a name's key is, or the free slot it would take.
    std::size_t slotOf(std::string_view name, std::uint64_t hash) const;
    int foldedKeyOf(std::string_view name);
    void grow();
    static Spelling spellingOf(std::string_view name);
    std::size_t spellingSlotOf(const Spelling& spelling) const;
    void noteSpelling(const Spelling& spelling, std::size_t slot);

    // Open addressing over a few thousand names: every choice of every
    // camper is looked up here once, so a look-up must stay in the cache.
    // A slot holds the hash's high half and key + 1; 0 is free.
    std::vector<std::uint64_t> slots_;
    std::vector<std::string> names_;  // by key, as first seen
    // In front of the folded look-up: most choices are spelt as some camper
    // before spelt them, and exact bytes need neither fold nor comparison.
    std::vector<Spelling> spellings_;
    std::size_t spellingCount_ = 0;
    std::vector<std::vector<int>> entries_;
    std::vector<int> entryKeys_;
};

#endif
