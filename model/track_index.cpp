#include "model/track_index.h"

#include <cstring>

#include "model/name_fold.h"

namespace {

std::uint64_t mixed(std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
    return hash ^ (hash >> 29);
}

// Up to eight bytes as one little-endian word, without reading past them.
std::uint64_t shortWord(const char* bytes, std::size_t size) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < size; ++i) {
        word |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    }
    return word;
}

std::uint64_t wordAt(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    return word;
}

// Every bit of the hash stirred into every other: the table's slot is
// taken from the low bits, which a product alone leaves weak.
std::uint64_t finished(std::uint64_t hash) {
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDull;
    hash ^= hash >> 33;
    hash *= 0xC4CEB9FE1A85EC53ull;
    return hash ^ (hash >> 33);
}

// A letter and its capital differ only in the 0x20 bit; without that bit
// in any byte, names equal under the fold are equal words (and so are a few
// other pairs of bytes, which the comparison then tells apart).
std::uint64_t hashedWord(std::uint64_t word) { return word & ~0x2020202020202020ull; }

// Names equal under the fold hash alike.
std::uint64_t foldedHash(std::string_view name) {
    const char* bytes = name.data();
    const std::size_t size = name.size();
    if (size < 8) return finished(mixed(size, hashedWord(shortWord(bytes, size))));
    std::uint64_t hash = size;
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
        hash = mixed(hash, hashedWord(wordAt(bytes + at)));
    }
    // The last eight bytes, overlapping the words before: no partial load.
    return finished(mixed(hash, hashedWord(wordAt(bytes + size - 8))));
}

std::uint32_t tagOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

// Equal under caseInsCompare, eight bytes at a time: every choice of every
// camper is compared here once. Most are spelt exactly as the name was
// first seen, so the bytes are compared as they are before they are folded.
template <typename Fold>
bool sameWords(const char* a, const char* b, std::size_t size, Fold fold) {
    if (size < 8) return fold(shortWord(a, size)) == fold(shortWord(b, size));
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
        if (fold(wordAt(a + at)) != fold(wordAt(b + at))) return false;
    }
    return fold(wordAt(a + size - 8)) == fold(wordAt(b + size - 8));
}

bool sameName(const std::string& known, std::string_view name) {
    const std::size_t size = name.size();
    if (known.size() != size) return false;
    return sameWords(known.data(), name.data(), size, [](std::uint64_t w) { return w; }) ||
           sameWords(known.data(), name.data(), size,
                     [](std::uint64_t w) { return foldedWord(w); });
}

}  // namespace

TrackIndex::TrackIndex(const track* tracks, int entries) {
    if (entries < 0) entries = 0;
    entryKeys_.assign(static_cast<std::size_t>(entries) + 1, kUnknown);
    std::size_t capacity = 16;
    while (capacity < 2 * static_cast<std::size_t>(entries)) capacity *= 2;
    slots_.assign(capacity, 0);
    spellings_.resize(capacity);
    for (int i = 1; i <= entries; ++i) {
        int key = keyOf(tracks[i].name());
        if (key == trackNameCount()) entries_.emplace_back();
        entries_[static_cast<std::size_t>(key)].push_back(i);
        entryKeys_[static_cast<std::size_t>(i)] = key;
    }
}

std::size_t TrackIndex::slotOf(std::string_view name, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = static_cast<std::size_t>(hash) & mask;; slot = (slot + 1) & mask) {
        const std::uint64_t held = slots_[slot];
        if (held == 0) return slot;
        if (static_cast<std::uint32_t>(held >> 32) == tagOf(hash) &&
            sameName(names_[static_cast<std::size_t>(held & 0xFFFFFFFFu) - 1], name)) {
            return slot;
        }
    }
}

int TrackIndex::find(std::string_view name) const {
    if (name.size() <= kLongestSpelling) {
        const int key = spellings_[spellingSlotOf(spellingOf(name))].key;
        if (key != kUnknown) return key;
    }
    const std::uint64_t held = slots_[slotOf(name, foldedHash(name))];
    return held == 0 ? kUnknown : static_cast<int>(held & 0xFFFFFFFFu) - 1;
}

TrackIndex::Spelling TrackIndex::spellingOf(std::string_view name) {
    Spelling spelling;
    const std::size_t size = name.size();
    spelling.size = static_cast<std::uint32_t>(size);
    if (size < 8) {
        spelling.first = shortWord(name.data(), size);
    } else {
        spelling.first = wordAt(name.data());
        spelling.last = wordAt(name.data() + size - 8);
    }
    return spelling;
}

std::size_t TrackIndex::spellingSlotOf(const Spelling& spelling) const {
    const std::size_t mask = spellings_.size() - 1;
    const std::uint64_t hash =
        finished(spelling.first ^ (spelling.last * 0x9E3779B97F4A7C15ull) ^ spelling.size);
    for (std::size_t slot = static_cast<std::size_t>(hash) & mask;; slot = (slot + 1) & mask) {
        const Spelling& held = spellings_[slot];
        if (held.key == kUnknown || (held.first == spelling.first && held.last == spelling.last &&
                                     held.size == spelling.size)) {
            return slot;
        }
    }
}

void TrackIndex::noteSpelling(const Spelling& spelling, std::size_t slot) {
    spellings_[slot] = spelling;
    // At most half full, so that a probe ends soon.
    if (2 * ++spellingCount_ <= spellings_.size()) return;
    std::vector<Spelling> old(spellings_.size() * 2);
    old.swap(spellings_);
    for (const Spelling& held : old) {
        if (held.key != kUnknown) spellings_[spellingSlotOf(held)] = held;
    }
}

int TrackIndex::keyOf(std::string_view name) {
    if (name.size() > kLongestSpelling) return foldedKeyOf(name);
    Spelling spelling = spellingOf(name);
    const std::size_t slot = spellingSlotOf(spelling);
    if (spellings_[slot].key != kUnknown) return spellings_[slot].key;
    spelling.key = foldedKeyOf(name);
    noteSpelling(spelling, slot);
    return spelling.key;
}

int TrackIndex::foldedKeyOf(std::string_view name) {
    const std::uint64_t hash = foldedHash(name);
    std::size_t slot = slotOf(name, hash);
    if (slots_[slot] != 0) return static_cast<int>(slots_[slot] & 0xFFFFFFFFu) - 1;
    const int key = keyCount();
    names_.emplace_back(name);
    slots_[slot] = (static_cast<std::uint64_t>(tagOf(hash)) << 32) |
                   static_cast<std::uint64_t>(key + 1);
    // At most half full, so that a probe ends soon.
    if (2 * names_.size() > slots_.size()) grow();
    return key;
}

void TrackIndex::grow() {
    std::vector<std::uint64_t> old;
    old.swap(slots_);
    slots_.assign(old.size() * 2, 0);
    const std::size_t mask = slots_.size() - 1;
    for (std::uint64_t held : old) {
        if (held == 0) continue;
        const std::string& name = names_[static_cast<std::size_t>(held & 0xFFFFFFFFu) - 1];
        std::size_t slot = static_cast<std::size_t>(foldedHash(name)) & mask;
        while (slots_[slot] != 0) slot = (slot + 1) & mask;
        slots_[slot] = held;
    }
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
