#include "model/track_index.h"

#include <cstdint>
#include <cstring>

#include "model/compare.h"
#include "model/name_fold.h"

namespace {

std::uint64_t mixed(std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
    return hash ^ (hash >> 29);
}

}  // namespace

std::size_t TrackIndex::FoldedHash::operator()(const std::string& name) const {
    // Names equal under the fold hash alike: the words are folded first.
    const char* bytes = name.data();
    std::size_t size = name.size();
    std::uint64_t hash = size;
    std::uint64_t word = 0;
    if (size < 8) {
        for (std::size_t i = 0; i < size; ++i) {
            word |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
        }
        return static_cast<std::size_t>(mixed(hash, foldedWord(word)));
    }
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
        std::memcpy(&word, bytes + at, 8);
        hash = mixed(hash, foldedWord(word));
    }
    // The last eight bytes, overlapping the words before: no partial load.
    std::memcpy(&word, bytes + size - 8, 8);
    return static_cast<std::size_t>(mixed(hash, foldedWord(word)));
}

bool TrackIndex::FoldedEqual::operator()(const std::string& a, const std::string& b) const {
    return caseInsCompare(a, b);
}

TrackIndex::TrackIndex(const track* tracks, int entries) {
    if (entries < 0) entries = 0;
    entryKeys_.assign(static_cast<std::size_t>(entries) + 1, kUnknown);
    keys_.reserve(static_cast<std::size_t>(entries));
    for (int i = 1; i <= entries; ++i) {
        int key = keyOf(tracks[i].name());
        if (key == trackNameCount()) entries_.emplace_back();
        entries_[static_cast<std::size_t>(key)].push_back(i);
        entryKeys_[static_cast<std::size_t>(i)] = key;
    }
}

int TrackIndex::find(const std::string& name) const {
    auto found = keys_.find(name);
    return found == keys_.end() ? kUnknown : found->second;
}

int TrackIndex::keyOf(const std::string& name) {
    int key = find(name);
    if (key != kUnknown) return key;
    key = keyCount();
    keys_.emplace(name, key);
    return key;
}

const std::vector<int>& TrackIndex::entriesOf(int key) const {
    static const std::vector<int> kNone;
    if (key < 0 || key >= trackNameCount()) return kNone;
    return entries_[static_cast<std::size_t>(key)];
}

int TrackIndex::firstEntryOf(int key) const {
    const std::vector<int>& entries = entriesOf(key);
    return entries.empty() ? 0 : entries.front();
}
