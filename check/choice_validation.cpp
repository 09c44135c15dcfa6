#include <string>
#include <vector>

#include "check/data_check_sections.h"
#include "model/compare.h"
#include "model/report_marks.h"
#include "model/run_state.h"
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

std::string choiceAt(camper& c, int position) {
    switch (position) {
        case 1: return c.getC1();
        case 2: return c.getC2();
        case 3: return c.getC3();
        case 4: return c.getC4();
        default: return c.getC5();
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

// Choices carry no slot tag, so each is looked up in both open tables; a
// canceled track is no longer on offer and matches nothing.
int lookUpChoices(camper* campers, track* trackAs, track* trackBs) {
    const TrackIndex indexA(trackAs, numberOfTrackA);
    const TrackIndex indexB(trackBs, numberOfTrackB);
    int missing = 0;
    for (int c = 1; c <= numberOfCampers; ++c) {
        for (int position = 1; position <= 5; ++position) {
            std::string choice = choiceAt(campers[c], position);
            if (caseInsCompare(choice, "blank")) continue;
            int matches = tallyDemand(choice, trackAs, indexA) +
                          tallyDemand(choice, trackBs, indexB);
            if (matches > 0) continue;
            window << kBullet << campers[c].name() << " has " << choice
                   << positionClosing(position);
            ++missing;
        }
    }
    return missing;
}

bool hasDuplicateChoice(camper& c) {
    std::string choices[6];
    for (int position = 1; position <= 5; ++position) choices[position] = choiceAt(c, position);
    for (int low = 1; low <= 4; ++low) {
        // Only the exact lowercase word excuses a repeat, and only in the
        // lower position of the pair.
        if (choices[low] == "blank") continue;
        for (int high = low + 1; high <= 5; ++high) {
            if (caseInsCompare(choices[low], choices[high])) return true;
        }
    }
    return false;
}

// A repeated choice wastes a rank but does not stop the sort: advice only.
int reportDuplicates(camper* campers) {
    int duplicates = 0;
    for (int c = 1; c <= numberOfCampers; ++c) {
        if (!hasDuplicateChoice(campers[c])) continue;
        window << kBullet << campers[c].name() << " has a duplicate track time selection.\n";
        ++duplicates;
    }
    return duplicates;
}

}  // namespace

int validateChoices(camper* campers, track* trackAs, track* trackBs,
                    track* canceledTrackAs, track* canceledTrackBs) {
    window << "\nChecking for campers that have non-existent or duplicate track time choices ...\n"
           << kSectionSeparator;
    resetCounts(trackAs, numberOfTrackA);
    resetCounts(trackBs, numberOfTrackB);
    resetCounts(canceledTrackAs, numberOfCanceledTrackA);
    resetCounts(canceledTrackBs, numberOfCanceledTrackB);
    int errors = lookUpChoices(campers, trackAs, trackBs);
    if (reportDuplicates(campers) == 0) window << "Track time selections look kosher!\n";
    return errors;
}
