#include "sort/final_settlement.h"

#include <ostream>
#include <sstream>
#include <string>

#include "model/compare.h"
#include "model/report_marks.h"
#include "model/track_index.h"
#include "model/wrapping_arithmetic.h"
#include "sort/slot_index.h"

namespace {

// One line per track; returns how many tracks are still outside their bounds.
int reportSlotCounts(const std::string& letter, const track* tracks, int entries,
                     const SlotIndex& slot, std::ostream& window) {
    int outOfBounds = 0;
    for (int t = 1; t <= entries; ++t) {
        std::string name = tracks[t].name();
        int h = tracks[t].happy();
        window << kBullet << name;
        if (h > 0) {
            window << " - " << letter << " still has " << h << " too many campers.\n";
            ++outOfBounds;
        } else if (h < 0) {
            window << " - " << letter << " still has " << wrappingNegation(h)
                   << " too few campers.\n";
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

int reportFinalCounts(const CampTables& tables, const SlotIndex& slotA, const SlotIndex& slotB,
                      std::ostream& window) {
    window << "Reporting final counts!\n" << kSectionSeparator;
    return reportSlotCounts("A", tables.trackAs.get(), tables.numberOfTrackA, slotA, window) +
           reportSlotCounts("B", tables.trackBs.get(), tables.numberOfTrackB, slotB, window);
}

int reportSameTracks(const camper* campers, int count, std::ostream& window) {
    int found = 0;
    for (int c = 1; c <= count; ++c) {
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
int reportCanceled(const camper& c, const std::string& letter, const std::string& held,
                   const TrackIndex& canceled, std::ostream& window) {
    int found = static_cast<int>(canceled.entriesOf(canceled.find(held)).size());
    for (int line = 0; line < found; ++line) {
        window << kBullet << c.name() << " is still assigned to a canceled track " << letter
               << ". (" << held << ")\n";
    }
    return found;
}

int reportAllCanceled(const camper* campers, int count, const TrackIndex& canceledA,
                      const TrackIndex& canceledB, std::ostream& window) {
    int found = 0;
    for (int c = 1; c <= count; ++c) {
        found += reportCanceled(campers[c], "A", campers[c].currentTrackA(), canceledA, window);
        found += reportCanceled(campers[c], "B", campers[c].currentTrackB(), canceledB, window);
    }
    return found;
}

bool namesAny(const std::string& held, const TrackIndex& tracks) {
    return tracks.find(held) != TrackIndex::kUnknown;
}

// A camper left on "blank", or on a track only the other slot offers, would
// otherwise reach the output grid without a track nobody was told about.
int reportNoTrack(const camper& c, const std::string& letter, const std::string& held,
                  const TrackIndex& running, const TrackIndex& canceled, std::ostream& window) {
    if (namesAny(held, running) || namesAny(held, canceled)) {
        return 0;
    }
    window << kBullet << c.name() << " still has no track " << letter << ". (" << held << ")\n";
    return 1;
}

int reportAllNoTrack(const camper* campers, int count, const TrackIndex& runningA,
                     const TrackIndex& runningB, const TrackIndex& canceledA,
                     const TrackIndex& canceledB, std::ostream& window) {
    int found = 0;
    for (int c = 1; c <= count; ++c) {
        const camper& k = campers[c];
        found += reportNoTrack(k, "A", k.currentTrackA(), runningA, canceledA, window);
        found += reportNoTrack(k, "B", k.currentTrackB(), runningB, canceledB, window);
    }
    return found;
}

// Returns the final error count.
int reportFinalProblems(const CampTables& tables, const SlotIndex& slotA,
                        const SlotIndex& slotB, int errors, std::ostream& window) {
    window << "\nReporting any final problems with sort ...\n" << kSectionSeparator;
    const TrackIndex canceledA(tables.canceledTrackAs.get(), tables.numberOfCanceledTrackA);
    const TrackIndex canceledB(tables.canceledTrackBs.get(), tables.numberOfCanceledTrackB);
    const camper* campers = tables.campers.get();
    const int count = tables.numberOfCampers;
    errors += reportSameTracks(campers, count, window);
    errors += reportAllCanceled(campers, count, canceledA, canceledB, window);
    errors += reportAllNoTrack(campers, count, slotA.index(), slotB.index(), canceledA, canceledB,
                               window);
    window << kBullet << errors
           << " final errors found. This number includes errors regarding "
              "overfilled/underfilled tracks (see above) or campers with unacceptable "
              "assignments.\n";
    return errors;
}

// Returns the average as written.
std::string reportAverage(const camper* campers, int count, std::ostream& window) {
    window << kBullet << "Average Happy Number: ";
    std::string average = "n/a";  // 0 over 0 campers has no meaning an organiser could use
    if (count > 0) {
        double sum = 0.0;
        for (int c = 1; c <= count; ++c) sum += static_cast<double>(campers[c].happyPoints());
        // The report stream's own default format, kept as text for the
        // results workbook.
        std::ostringstream text;
        text << sum / static_cast<double>(count);
        average = text.str();
        window << average << std::endl;
    } else {
        window << average << "\n";
    }
    window << kSectionSeparator;
    return average;
}

}  // namespace

SortFigures giveUp(const CampTables& tables, std::ostream& window) {
    // The names stay as they are from here on, so one index per slot serves
    // the counts and the no-track lines.
    const SlotIndex slotA(tables.trackAs.get(), tables.numberOfTrackA);
    const SlotIndex slotB(tables.trackBs.get(), tables.numberOfTrackB);
    SortFigures figures;
    int outOfBounds = reportFinalCounts(tables, slotA, slotB, window);
    figures.finalErrors = reportFinalProblems(tables, slotA, slotB, outOfBounds, window);
    figures.averageHappyNumber =
        reportAverage(tables.campers.get(), tables.numberOfCampers, window);
    return figures;
}
