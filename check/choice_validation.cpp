#include <string>
#include <vector>

#include "check/data_check_sections.h"
#include "model/compare.h"
#include "model/report_marks.h"
#include "model/track_index.h"

namespace {

void resetCounts(track* tracks, int entries) {
    for (int i = 1; i <= entries; ++i) tracks[i].hasThisMany(0);
}

// Adds one demand to every entry named `choice`; returns how many matched.
int tallyDemand(const std::string& choice, track* tracks, const TrackIndex& index) {
    const std::vector<int>& named = index.entriesOf(index.find(choice));
    for (int entry : named) tracks[entry].addOne();
    return static_cast<int>(named.size());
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

// Choices carry no slot tag, so each is looked up in both open tables; a
// canceled track is no longer on offer and matches nothing.
int lookUpChoices(CampTables& tables, std::ostream& window) {
    const TrackIndex indexA(tables.trackAs.get(), tables.numberOfTrackA);
    const TrackIndex indexB(tables.trackBs.get(), tables.numberOfTrackB);
    int missing = 0;
    for (int c = 1; c <= tables.numberOfCampers; ++c) {
        const camper& entry = tables.campers[c];
        for (int position = 1; position <= camper::kChoices; ++position) {
            const std::string& choice = entry.choiceAt(position);
            if (caseInsCompare(choice, "blank")) continue;
            int matches = tallyDemand(choice, tables.trackAs.get(), indexA) +
                          tallyDemand(choice, tables.trackBs.get(), indexB);
            if (matches > 0) continue;
            window << kBullet << entry.name() << " has " << choice << positionClosing(position);
            ++missing;
        }
    }
    return missing;
}

bool hasDuplicateChoice(const camper& c) {
    for (int low = 1; low < camper::kChoices; ++low) {
        // Only the exact lowercase word excuses a repeat, and only in the
        // lower position of the pair.
        if (c.choiceAt(low) == "blank") continue;
        for (int high = low + 1; high <= camper::kChoices; ++high) {
            if (caseInsCompare(c.choiceAt(low), c.choiceAt(high))) return true;
        }
    }
    return false;
}

// A repeated choice wastes a rank but does not stop the sort: advice only.
int reportDuplicates(const CampTables& tables, std::ostream& window) {
    int duplicates = 0;
    for (int c = 1; c <= tables.numberOfCampers; ++c) {
        if (!hasDuplicateChoice(tables.campers[c])) continue;
        window << kBullet << tables.campers[c].name()
               << " has a duplicate track time selection.\n";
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
    int errors = lookUpChoices(tables, window);
    if (reportDuplicates(tables, window) == 0) window << "Track time selections look kosher!\n";
    return errors;
}
