/*
 * Turns the names campers chose and hold into integer keys, so later stages compare numbers
 * instead of text. The constructor keys the open tracks, the word blank, the canceled names and
 * then each camper's choices and held tracks, in that order. Afterwards the hold methods keep the
 * held keys in step with moves, and keysOf hands out the stored keys, or builds new ones when
 * there are none or the table counts differ.
 */
#include "model/camp_keys.h"

#include <string>
#include <string_view>

#include "model/camp_tables.h"

namespace {

std::array<int, 6> countsOf(const CampTables& tables) {
    return {tables.numberOfCampers,        tables.numberOfAdults,
            tables.numberOfTrackA,         tables.numberOfTrackB,
            tables.numberOfCanceledTrackA, tables.numberOfCanceledTrackB};
}

// The canceled entries per name; names the open table lacks get keys too.
std::vector<int> canceledCountsOf(const track* canceled, int entries, TrackIndex& index) {
    // All names are keyed first, since keyOf can enlarge the index and counts is sized from it.
    // With nine keys in the index and canceled entries keyed 3, 7 and 3, counts[3] becomes 2 and
    // counts[7] becomes 1.
    std::vector<int> keys;
    for (int t = 1; t <= entries; ++t) keys.push_back(index.keyOf(canceled[t].name()));
    std::vector<int> counts(static_cast<std::size_t>(index.keyCount()), 0);
    for (int key : keys) ++counts[static_cast<std::size_t>(key)];
    return counts;
}

// A name's keys in both indexes for one hash: its Track B key follows from
// its Track A key, since both indexes fold names alike.
class PairedKeys {
public:
    PairedKeys(TrackIndex& indexA, TrackIndex& indexB) : indexA_(indexA), indexB_(indexB) {}

    std::array<int, 2> keysOf(std::string_view name) {
        int keyA = indexA_.keyOf(name);
        if (keyA >= static_cast<int>(keyBOfA_.size())) {
            // New places start as kUnknown, which makes the code below look the name up in index B
            // once; later spellings with the same A key reuse that result.
            keyBOfA_.resize(static_cast<std::size_t>(keyA) + 1, TrackIndex::kUnknown);
        }
        int& keyB = keyBOfA_[static_cast<std::size_t>(keyA)];
        if (keyB == TrackIndex::kUnknown) keyB = indexB_.keyOf(name);
        return {keyA, keyB};
    }

private:
    TrackIndex& indexA_;
    TrackIndex& indexB_;
    std::vector<int> keyBOfA_;
};

}  // namespace

CampKeys::CampKeys(const CampTables& tables)
    : indexA_(tables.trackAs.get(), tables.numberOfTrackA),
      indexB_(tables.trackBs.get(), tables.numberOfTrackB),
      counts_(countsOf(tables)) {
    blankKeys_ = {indexA_.keyOf("blank"), indexB_.keyOf("blank")};
    canceledCounts_[kSlotA] = canceledCountsOf(tables.canceledTrackAs.get(),
                                               tables.numberOfCanceledTrackA, indexA_);
    canceledCounts_[kSlotB] = canceledCountsOf(tables.canceledTrackBs.get(),
                                               tables.numberOfCanceledTrackB, indexB_);
    const int count = tables.numberOfCampers > 0 ? tables.numberOfCampers : 0;
    campers_.resize(static_cast<std::size_t>(count) + 1);
    PairedKeys paired(indexA_, indexB_);
    for (int c = 1; c <= count; ++c) {
        const camper& record = tables.campers[c];
        CamperKeys& keys = campers_[static_cast<std::size_t>(c)];
        for (int position = 1; position <= camper::kChoices; ++position) {
            const std::string_view choice = record.choiceAt(position);
            std::array<int, 2> pair = paired.keysOf(choice);
            keys.choice[kSlotA][position - 1] = pair[kSlotA];
            keys.choice[kSlotB][position - 1] = pair[kSlotB];
            // An exact comparison: "Blank" shares the key of "blank" but leaves the bit clear.
            // Position 3 sets bit 2, the value 4.
            if (choice == "blank") keys.blankChoices |= 1u << (position - 1);
        }
        const std::string_view held[2] = {record.currentTrackA(), record.currentTrackB()};
        for (int s = 0; s < 2; ++s) {
            // Straight after loading, both slots hold the first choice.
            if (held[s] == record.choiceAt(1)) {
                // Copies keys the choice loop has already stored, which spares another lookup.
                holdChoice(c, s, 1);
                continue;
            }
            keys.held[s] = paired.keysOf(held[s]);
            keys.heldIsBlank[s] = held[s] == "blank";
        }
    }
}

// Only the six counts are compared, not the names, so a change to a held track has to go through
// the hold methods.
bool CampKeys::fits(const CampTables& tables) const { return counts_ == countsOf(tables); }

int CampKeys::canceledEntries(int slot, int key) const {
    const std::vector<int>& counts = canceledCounts_[static_cast<std::size_t>(slot)];
    // Names first met among the campers' choices get their keys after the counts were sized, so a
    // key past the end means no canceled entry.
    if (key < 0 || key >= static_cast<int>(counts.size())) return 0;
    return counts[static_cast<std::size_t>(key)];
}

void CampKeys::holdChoice(int c, int slot, int position) {
    CamperKeys& keys = campers_[static_cast<std::size_t>(c)];
    for (int i = 0; i < 2; ++i) keys.held[slot][i] = keys.choice[i][position - 1];
    keys.heldIsBlank[slot] = keys.choiceIsBlank(position);
}

void CampKeys::holdBlank(int c, int slot) {
    CamperKeys& keys = campers_[static_cast<std::size_t>(c)];
    for (int i = 0; i < 2; ++i) keys.held[slot][i] = blankKeys_[static_cast<std::size_t>(i)];
    keys.heldIsBlank[slot] = true;
}

void CampKeys::holdName(int c, int slot, const std::string& name) {
    CamperKeys& keys = campers_[static_cast<std::size_t>(c)];
    keys.held[slot] = {indexA_.find(name), indexB_.find(name)};
    keys.heldIsBlank[slot] = name == "blank";
}

// The result belongs to tables or to built and lasts only as long as its owner; built is left
// alone when the stored keys fit.
const CampKeys& keysOf(const CampTables& tables, std::unique_ptr<CampKeys>& built) {
    if (tables.keys && tables.keys->fits(tables)) return *tables.keys;
    built = std::make_unique<CampKeys>(tables);
    return *built;
}

// Changes made through freshly built keys stay in built and do not reach tables.keys.
CampKeys& keysOf(CampTables& tables, std::unique_ptr<CampKeys>& built) {
    if (tables.keys && tables.keys->fits(tables)) return *tables.keys;
    built = std::make_unique<CampKeys>(tables);
    return *built;
}
