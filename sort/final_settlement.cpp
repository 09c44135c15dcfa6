#include "sort/final_settlement.h"

#include <ostream>
#include <string>

#include "model/compare.h"
#include "model/report_marks.h"
#include "model/run_state.h"
#include "model/track_index.h"
#include "model/wrapping_arithmetic.h"
#include "sort/slot_index.h"

namespace {

// One line per track; returns how many tracks are still outside their bounds.
int reportSlotCounts(const std::string& letter, track* tracks, int entries,
                     const SlotIndex& slot) {
    int outOfBounds = 0;
    for (int t = 1; t <= entries; ++t) {
        std::string name = tracks[t].name();
        int h = tracks[t].happy();
        window << kBullet << name;
        if (h > 0) {
            window << " - " << letter << " still has " << h << " too many campers.\n";
            ++outOfBounds;
        } else if (h < 0) {
            window << " - " << letter << " still has " << wrappingNegation(h) << " too few campers.\n";
            ++outOfBounds;
        } else {
            int key = slot.index().keyOfEntry(t);
            window << " - " << letter << " could lose " << slot.removalBuffer(key)
                   << " campers or take " << slot.additionBuffer(key)
                   << " campers (has " << tracks[t].currentCount() << ").\n";
        }
    }
    return outOfBounds;
}

int reportFinalCounts(track* trackAs, track* trackBs, const SlotIndex& slotA,
                      const SlotIndex& slotB) {
    window << "Reporting final counts!\n" << kSectionSeparator;
    return reportSlotCounts("A", trackAs, numberOfTrackA, slotA) +
           reportSlotCounts("B", trackBs, numberOfTrackB, slotB);
}

int reportSameTracks(camper* campers) {
    int found = 0;
    for (int c = 1; c <= numberOfCampers; ++c) {
        if (caseInsCompare(campers[c].currentTrackA(), campers[c].currentTrackB())) {
            window << kBullet << campers[c].name() << " still has the same two tracks. ("
                   << campers[c].currentTrackA() << ")\n";
            ++found;
        }
    }
    return found;
}

// One line for every canceled entry the camper's track matches, so a name
// listed twice is reported twice.
int reportCanceled(camper& c, const std::string& letter, const std::string& held,
                   const TrackIndex& canceled) {
    int found = static_cast<int>(canceled.entriesOf(canceled.find(held)).size());
    for (int line = 0; line < found; ++line) {
        window << kBullet << c.name() << " is still assigned to a canceled track " << letter
               << ". (" << held << ")\n";
    }
    return found;
}

int reportAllCanceled(camper* campers, const TrackIndex& canceledA,
                      const TrackIndex& canceledB) {
    int found = 0;
    for (int c = 1; c <= numberOfCampers; ++c) {
        found += reportCanceled(campers[c], "A", campers[c].currentTrackA(), canceledA);
        found += reportCanceled(campers[c], "B", campers[c].currentTrackB(), canceledB);
    }
    return found;
}

bool namesAny(const std::string& held, const TrackIndex& tracks) {
    return tracks.find(held) != TrackIndex::kUnknown;
}

// A camper left on "blank", or on a track only the other slot offers, would
// otherwise reach the output grid without a track nobody was told about.
int reportNoTrack(camper& c, const std::string& letter, const std::string& held,
                  const TrackIndex& running, const TrackIndex& canceled) {
    if (namesAny(held, running) || namesAny(held, canceled)) {
        return 0;
    }
    window << kBullet << c.name() << " still has no track " << letter << ". (" << held << ")\n";
    return 1;
}

int reportAllNoTrack(camper* campers, const TrackIndex& runningA, const TrackIndex& runningB,
                     const TrackIndex& canceledA, const TrackIndex& canceledB) {
    int found = 0;
    for (int c = 1; c <= numberOfCampers; ++c) {
        found += reportNoTrack(campers[c], "A", campers[c].currentTrackA(), runningA, canceledA);
        found += reportNoTrack(campers[c], "B", campers[c].currentTrackB(), runningB, canceledB);
    }
    return found;
}

void reportFinalProblems(camper* campers, const SlotIndex& slotA, const SlotIndex& slotB,
                         int errors) {
    window << "\nReporting any final problems with sort ...\n" << kSectionSeparator;
    const TrackIndex canceledA(canceledTrackAs.get(), numberOfCanceledTrackA);
    const TrackIndex canceledB(canceledTrackBs.get(), numberOfCanceledTrackB);
    errors += reportSameTracks(campers);
    errors += reportAllCanceled(campers, canceledA, canceledB);
    errors += reportAllNoTrack(campers, slotA.index(), slotB.index(), canceledA, canceledB);
    window << kBullet << errors
           << " final errors found. This number includes errors regarding "
              "overfilled/underfilled tracks (see above) or campers with unacceptable "
              "assignments.\n";
}

void reportAverage(camper* campers) {
    window << kBullet << "Average Happy Number: ";
    if (numberOfCampers > 0) {
        double sum = 0.0;
        for (int c = 1; c <= numberOfCampers; ++c) {
            sum += static_cast<double>(campers[c].happyPoints());
        }
        window << sum / static_cast<double>(numberOfCampers) << std::endl;
    } else {
        // 0 over 0 campers has no meaning an organiser could use.
        window << "n/a\n";
    }
    window << kSectionSeparator;
}

}  // namespace

void giveUp(camper* campers, track* trackAs, track* trackBs) {
    // The names stay as they are from here on, so one index per slot serves
    // the counts and the no-track lines.
    const SlotIndex slotA(trackAs, numberOfTrackA);
    const SlotIndex slotB(trackBs, numberOfTrackB);
    int errors = reportFinalCounts(trackAs, trackBs, slotA, slotB);
    reportFinalProblems(campers, slotA, slotB, errors);
    reportAverage(campers);
}
