#include "sort/final_settlement.h"

#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "model/camp_keys.h"
#include "model/report_marks.h"
#include "model/wrapping_arithmetic.h"
#include "sort/pairs_settlement.h"
#include "sort/requests_settlement.h"
#include "sort/slot_index.h"

namespace {

// One line per track; returns how many tracks are still outside their bounds.
int reportSlotCounts(const std::string& letter, const track* tracks, int entries,
                     const SlotIndex& slot, std::ostream& window) {
    int outOfBounds = 0;
    for (int t = 1; t <= entries; ++t) {
        const std::string& name = tracks[t].name();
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

int reportSameTracks(const camper* campers, const CampKeys& keys, std::ostream& window) {
    int found = 0;
    for (int c = 1; c <= keys.camperCount(); ++c) {
        const CamperKeys& k = keys.camperAt(c);
        if (k.held[kSlotA][kSlotA] == k.held[kSlotB][kSlotA]) {
            window << kBullet << campers[c].name() << " still has the same two tracks. ("
                   << campers[c].currentTrackA() << ")\n";
            ++found;
        }
    }
    return found;
}

// One line for every canceled entry the camper's track matches, so a name
// listed twice is reported twice.
int reportCanceled(const camper& c, const char* letter, std::string_view held, int found,
                   std::ostream& window) {
    for (int line = 0; line < found; ++line) {
        window << kBullet << c.name() << " is still assigned to a canceled track " << letter
               << ". (" << held << ")\n";
    }
    return found;
}

int reportAllCanceled(const camper* campers, const CampKeys& keys, std::ostream& window) {
    int found = 0;
    for (int c = 1; c <= keys.camperCount(); ++c) {
        const CamperKeys& k = keys.camperAt(c);
        found += reportCanceled(campers[c], "A", campers[c].currentTrackA(),
                                keys.canceledEntries(kSlotA, k.held[kSlotA][kSlotA]), window);
        found += reportCanceled(campers[c], "B", campers[c].currentTrackB(),
                                keys.canceledEntries(kSlotB, k.held[kSlotB][kSlotB]), window);
    }
    return found;
}

// A camper left on "blank", or on a track only the other slot offers, would
// otherwise reach the output grid without a track nobody was told about.
int reportNoTrack(const camper& c, const char* letter, std::string_view held, int slot,
                  const CampKeys& keys, int key, std::ostream& window) {
    if (keys.isTrackName(slot, key) || keys.canceledEntries(slot, key) > 0) return 0;
    window << kBullet << c.name() << " still has no track " << letter << ". (" << held << ")\n";
    return 1;
}

int reportAllNoTrack(const camper* campers, const CampKeys& keys, std::ostream& window) {
    int found = 0;
    for (int c = 1; c <= keys.camperCount(); ++c) {
        const camper& k = campers[c];
        const CamperKeys& held = keys.camperAt(c);
        found += reportNoTrack(k, "A", k.currentTrackA(), kSlotA, keys,
                               held.held[kSlotA][kSlotA], window);
        found += reportNoTrack(k, "B", k.currentTrackB(), kSlotB, keys,
                               held.held[kSlotB][kSlotB], window);
    }
    return found;
}

// Returns the final error count.
int reportFinalProblems(const CampTables& tables, const CampKeys& keys, int errors,
                        bool sortedInRounds, std::ostream& window) {
    window << "\nReporting any final problems with sort ...\n" << kSectionSeparator;
    const camper* campers = tables.campers.get();
    errors += reportSameTracks(campers, keys, window);
    errors += reportAllCanceled(campers, keys, window);
    errors += reportAllNoTrack(campers, keys, window);
    window << kBullet << errors
           << " final errors found. This number includes errors regarding "
              "overfilled/underfilled tracks (see above) or campers with unacceptable "
              "assignments.\n";
    // The rounds can leave problems that a better assignment avoids; the
    // organiser should know there is one more thing to try.
    if (errors > 0 && sortedInRounds) {
        window << kBullet
               << "The best assignment may leave fewer problems: tick \"Find the best "
                  "assignment\" (mulvo-sort --best) and sort again.\n";
    }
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
    return average;
}

// An optimal method places campers on their own choices, each slot's
// points its rank, or leaves the slot "blank"; a track a pin gives a camper
// who did not choose it is no choice of the camper's at all.
ChoicesGiven countChoicesGiven(const camper* campers, const CampKeys& keys) {
    ChoicesGiven given{};
    for (int c = 1; c <= keys.camperCount(); ++c) {
        const CamperKeys& held = keys.camperAt(c);
        const int points[] = {campers[c].trackAPoints(), campers[c].trackBPoints()};
        for (int slot : {kSlotA, kSlotB}) {
            const int rank = points[slot];
            if (held.heldIsBlank[slot] || rank < 0 || rank >= camper::kChoices) continue;
            if (held.choice[slot][rank] != held.held[slot][slot]) continue;
            ++given[static_cast<std::size_t>(rank)];
        }
    }
    return given;
}

void reportChoicesGiven(const ChoicesGiven& given, std::ostream& window) {
    static const char* const kRanks[] = {"1st", "2nd", "3rd", "4th", "5th"};
    window << kBullet << "Choices given:";
    for (std::size_t rank = 0; rank < given.size(); ++rank) {
        window << (rank == 0 ? " " : ", ") << kRanks[rank] << " " << given[rank];
    }
    window << ".\n";
}

}  // namespace

SortFigures giveUp(const CampTables& tables, std::ostream& window, SortMethod method,
                   const std::optional<RequestsPrice>& price) {
    // The camp's keys serve the counts and every camper's lines.
    std::unique_ptr<CampKeys> built;
    const CampKeys& keys = keysOf(tables, built);
    const SlotIndex slotA(tables.trackAs.get(), keys.index(kSlotA));
    const SlotIndex slotB(tables.trackBs.get(), keys.index(kSlotB));
    SortFigures figures;
    int outOfBounds = reportFinalCounts(tables, slotA, slotB, window);
    figures.finalErrors =
        reportFinalProblems(tables, keys, outOfBounds, method == SortMethod::StandardRounds,
                            window);
    figures.averageHappyNumber =
        reportAverage(tables.campers.get(), tables.numberOfCampers, window);
    if (method != SortMethod::StandardRounds) {
        figures.choicesGiven = countChoicesGiven(tables.campers.get(), keys);
        reportChoicesGiven(*figures.choicesGiven, window);
    }
    if (tables.requests && !tables.requests->groups.empty()) {
        figures.pairsKept = reportPairsKept(*tables.requests, keys,
                                            method == SortMethod::StandardRounds, price, window);
    }
    if (tables.requests) {
        figures.requestsKept =
            reportRequestsKept(*tables.requests, keys, tables.campers.get(), window);
    }
    window << kSectionSeparator;
    return figures;
}
