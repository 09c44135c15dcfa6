/*
 * Reduces each grouped camper's options to a short list of entries, packs the list into a key, and
 * gives campers with equal keys one group through a hash map. The map is only looked up, never
 * walked, so its order cannot affect the group numbers. Entries and members lie in flat arrays;
 * group g runs from its start offset to that of g + 1, which is why both offset arrays hold one
 * more element than there are groups.
 */
#include "solve/camper_groups.h"

#include <array>
#include <unordered_map>

namespace {

// A camper's entries packed in one key: at most kMostOptions, each a
// target, a kind, a stage and a cost.
struct EntryKey {
    // Words past length stay 0, so whole arrays can be compared. Length still counts, because a
    // real entry can pack to 0 as well.
    std::array<std::uint64_t, kMostOptions> words{};
    int length = 0;

    bool operator==(const EntryKey& other) const {
        return length == other.length && words == other.words;
    }
};

struct EntryKeyHash {
    std::size_t operator()(const EntryKey& key) const {
        std::uint64_t h = 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(key.length + 1);
        for (int k = 0; k < key.length; ++k) {
            h ^= key.words[k] + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        }
        return static_cast<std::size_t>(h);
    }
};

// Whether option a costs less than option b, stage by stage.
bool costsLess(const NameOption& a, const NameOption& b) {
    // The first stage that differs decides: under the fairest, a second choice (1 in stage 3)
    // costs less than a fifth (1 in stage 0).
    for (int s = 0; s < kMaxStages; ++s) {
        if (a.costIn(s) != b.costIn(s)) return a.costIn(s) < b.costIn(s);
    }
    return false;
}

// A camper's entries (bit j of `kept` keeps option j); option[k] receives
// the option of entry k. Returns how many there are.
int entriesOf(const std::vector<NameOption>& options, const NameNodes& names,
              const std::vector<char>& contested, std::uint8_t kept, GroupEntry* entries,
              int* option) {
    const int optionCount = static_cast<int>(options.size());
    // The cheapest uncontested names of each kind, the earlier on a tie:
    // two shared ones, one of each slot-only kind.
    int best[3][2] = {{-1, -1}, {-1, -1}, {-1, -1}};
    int node[kMostOptions];
    for (int j = 0; j < optionCount; ++j) {
        node[j] = names.indexOf(options[j]);
        if (contested[node[j]]) continue;
        int* slot = best[static_cast<int>(kindOf(options[j]))];
        // A new cheapest moves the former one to second place instead of dropping it: costs 3, 1,
        // 2 would leave the options costing 1 and 2.
        if (slot[0] < 0 || costsLess(options[j], options[slot[0]])) {
            slot[1] = slot[0];
            slot[0] = j;
        } else if (slot[1] < 0 || costsLess(options[j], options[slot[1]])) {
            slot[1] = j;
        }
    }
    int count = 0;
    for (int j = 0; j < optionCount; ++j) {
        const NameKind kind = kindOf(options[j]);
        const int* slot = best[static_cast<int>(kind)];
        const bool chosen = slot[0] == j || (kind == NameKind::Shared && slot[1] == j);
        if (!(kept >> j & 1) || !(contested[node[j]] || chosen)) continue;
        // Uncontested names of one kind share a target, so campers who chose different ones can
        // still have equal entries and fall into one group.
        const int target = contested[node[j]] ? node[j] : uncontestedTarget(names.count(), kind);
        entries[count] = {target, options[j].cost, options[j].stage, kind};
        option[count] = j;
        ++count;
    }
    return count;
}

EntryKey keyOf(const GroupEntry* entries, int count) {
    EntryKey key;
    key.length = count;
    for (int k = 0; k < count; ++k) {
        // Cost fills the low 16 bits, then four each for stage and kind, with the target above:
        // target 5, kind 0, stage 3, cost 1 gives 0x05030001. The unsigned cast keeps a cost's
        // sign from spreading into the other fields.
        key.words[k] = static_cast<std::uint64_t>(entries[k].target) << 24 |
                       static_cast<std::uint64_t>(entries[k].kind) << 20 |
                       static_cast<std::uint64_t>(entries[k].stage) << 16 |
                       static_cast<std::uint16_t>(entries[k].cost);
    }
    return key;
}

}  // namespace

CamperGroups::CamperGroups(const std::vector<std::vector<NameOption>>& campers,
                           const NameNodes& names, const std::vector<char>& contested,
                           const std::vector<std::uint8_t>& kept,
                           const std::vector<char>& grouped) {
    std::unordered_map<EntryKey, int, EntryKeyHash> groupOfKey;
    std::vector<int> groupOf(campers.size());
    optionMap_.resize(campers.size());
    std::vector<int> sizes;
    entryStart_.push_back(0);
    GroupEntry entries[kMostOptions];
    int option[kMostOptions];
    for (std::size_t i = 0; i < campers.size(); ++i) {
        if (!grouped[i]) continue;
        const int count = entriesOf(campers[i], names, contested, kept[i], entries, option);
        // The size of sizes is the next free group number; emplace uses it only for a new key and
        // otherwise finds the existing group. Campers without entries share the empty key.
        auto found = groupOfKey.emplace(keyOf(entries, count), static_cast<int>(sizes.size()));
        if (found.second) {
            sizes.push_back(0);
            entries_.insert(entries_.end(), entries, entries + count);
            entryStart_.push_back(static_cast<int>(entries_.size()));
        }
        groupOf[i] = found.first->second;
        for (int k = 0; k < count; ++k) {
            // Kept per camper, since members of a group may draw the same entry from different
            // options. Options 0, 2, 5 pack to 0 + 16 + 320 = 336, and entry 2 reads back as 336
            // >> 6 & 7 = 5.
            optionMap_[i] |= static_cast<std::uint32_t>(option[k]) << (3 * k);
        }
        ++sizes[groupOf[i]];
    }
    listMembers(groupOf, sizes, grouped);
}

void CamperGroups::listMembers(const std::vector<int>& groupOf, const std::vector<int>& sizes,
                               const std::vector<char>& grouped) {
    // Sizes 2, 3, 1 give starts 0, 2, 5, 6; the last is the total.
    memberStart_.assign(sizes.size() + 1, 0);
    for (std::size_t g = 0; g < sizes.size(); ++g) memberStart_[g + 1] = memberStart_[g] + sizes[g];
    members_.resize(static_cast<std::size_t>(memberStart_.back()));
    std::vector<int> next(memberStart_.begin(), memberStart_.end() - 1);
    for (std::size_t i = 0; i < groupOf.size(); ++i) {
        // Campers left out still hold group 0 in groupOf, so they must be skipped here or they
        // would overrun that group's range.
        if (grouped[i]) members_[next[groupOf[i]]++] = static_cast<int>(i);
    }
}
