#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "check/data_check_sections.h"
#include "check/track_suggestion.h"
#include "model/camp_keys.h"
#include "model/report_marks.h"
#include "model/track_index.h"

namespace {

void resetCounts(track* tracks, int entries) {
    for (int i = 1; i <= entries; ++i) tracks[i].hasThisMany(0);
}

// Each entry's demand: one for every choice its name takes, counted per
// name first, as adding one to every entry named so at each choice would.
void tallyDemand(const std::vector<std::int64_t>& demand, track* tracks, int entries,
                 const TrackIndex& index) {
    for (int t = 1; t <= entries; ++t) {
        const std::uint64_t count =
            static_cast<std::uint64_t>(demand[static_cast<std::size_t>(index.keyOfEntry(t))]);
        // The count wraps as one addition at a time would.
        tracks[t].hasThisMany(static_cast<int>(static_cast<std::uint32_t>(count)));
    }
}

const char* positionClosing(int position) {
    switch (position) {
        case 1: return " as his or her first choice.\n";
        case 2: return " as his or her second choice.\n";
        case 3: return " as his or her third choice.\n";
        case 4: return " as his or her fourth choice.\n";
        default: return " as his or her fifth choice.\n";
    }
}

void writeCamperLine(std::ostream& window, std::int64_t line) {
    window << kHintOpen << "line " << line << " of the participant grid";
}

// Where the choice stands, and what it most likely was: a track the
// organiser canceled, or a near spelling of an open one.
void hintAtChoice(const std::string& choice, bool namesCanceledTrack, std::int64_t line,
                  TrackSuggestion& suggestion, std::ostream& window) {
    writeCamperLine(window, line);
    if (!choice.empty() && namesCanceledTrack) {
        window << "; " << choice << " is a canceled track";
    } else if (const std::string* meant = suggestion.forChoice(choice)) {
        window << "; did you mean " << *meant << "?";
    }
    window << kHintClose;
}

// Choices carry no slot tag, so each is looked up in both open tables; a
// canceled track is no longer on offer and matches nothing.
int lookUpChoices(CampTables& tables, const CampKeys& keys, std::ostream& window) {
    const TrackIndex& indexA = keys.index(kSlotA);
    const TrackIndex& indexB = keys.index(kSlotB);
    TrackSuggestion suggestion(tables);
    std::vector<std::int64_t> demandA(static_cast<std::size_t>(indexA.trackNameCount()) + 1, 0);
    std::vector<std::int64_t> demandB(static_cast<std::size_t>(indexB.trackNameCount()) + 1, 0);
    // Keys that are no track name, counted where no entry reads them.
    const auto named = [](const TrackIndex& index, int key) {
        return key >= 0 && key < index.trackNameCount() ? key : index.trackNameCount();
    };
    int missing = 0;
    for (int c = 1; c <= tables.numberOfCampers; ++c) {
        const CamperKeys& choices = keys.camperAt(c);
        for (int position = 1; position <= camper::kChoices; ++position) {
            int keyA = choices.choice[kSlotA][position - 1];
            if (keyA == keys.blankKey(kSlotA)) continue;
            int keyB = choices.choice[kSlotB][position - 1];
            const int nameA = named(indexA, keyA);
            const int nameB = named(indexB, keyB);
            ++demandA[static_cast<std::size_t>(nameA)];
            ++demandB[static_cast<std::size_t>(nameB)];
            if (nameA < indexA.trackNameCount() || nameB < indexB.trackNameCount()) continue;
            const camper& entry = tables.campers[c];
            const std::string choice(entry.choiceAt(position));
            window << kBullet << entry.name() << " has " << choice << positionClosing(position);
            const bool canceled = keys.canceledEntries(kSlotA, keyA) > 0 ||
                                  keys.canceledEntries(kSlotB, keyB) > 0;
            hintAtChoice(choice, canceled, gridLineOf(tables.gridLines.campers, c), suggestion,
                         window);
            ++missing;
        }
    }
    tallyDemand(demandA, tables.trackAs.get(), tables.numberOfTrackA, indexA);
    tallyDemand(demandB, tables.trackBs.get(), tables.numberOfTrackB, indexB);
    return missing;
}

// Equal keys in one index are names that meet under caseInsCompare. The
// first repeated pair of positions, in the order (1,2), (1,3) ... (4,5).
std::optional<std::pair<int, int>> firstDuplicatePair(const CamperKeys& c) {
    for (int low = 1; low < camper::kChoices; ++low) {
        // Only the exact lowercase word excuses a repeat, and only in the
        // lower position of the pair.
        if (c.choiceIsBlank(low)) continue;
        for (int high = low + 1; high <= camper::kChoices; ++high) {
            if (c.choice[kSlotA][low - 1] == c.choice[kSlotA][high - 1]) {
                return std::make_pair(low, high);
            }
        }
    }
    return std::nullopt;
}

// A repeated choice wastes a rank but does not stop the sort: advice only.
int reportDuplicates(const CampTables& tables, const CampKeys& keys, std::ostream& window) {
    int duplicates = 0;
    for (int c = 1; c <= tables.numberOfCampers; ++c) {
        const std::optional<std::pair<int, int>> pair = firstDuplicatePair(keys.camperAt(c));
        if (!pair) continue;
        const camper& entry = tables.campers[c];
        window << kBullet << entry.name() << " has a duplicate track time selection.\n";
        writeCamperLine(window, gridLineOf(tables.gridLines.campers, c));
        window << ": choices " << pair->first << " and " << pair->second << " are both "
               << entry.choiceAt(pair->first) << kHintClose;
        ++duplicates;
    }
    return duplicates;
}

}  // namespace

int validateChoices(CampTables& tables, std::ostream& window) {
    window << "\nChecking for campers that have non-existent or duplicate track time choices ...\n"
           << kSectionSeparator;
    resetCounts(tables.trackAs.get(), tables.numberOfTrackA);
    resetCounts(tables.trackBs.get(), tables.numberOfTrackB);
    resetCounts(tables.canceledTrackAs.get(), tables.numberOfCanceledTrackA);
    resetCounts(tables.canceledTrackBs.get(), tables.numberOfCanceledTrackB);
    std::unique_ptr<CampKeys> built;
    const CampKeys& keys = keysOf(tables, built);
    int errors = lookUpChoices(tables, keys, window);
    if (reportDuplicates(tables, keys, window) == 0) {
        window << "Track time selections look kosher!\n";
    }
    return errors;
}
