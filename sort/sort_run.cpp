#include "engine.h"

#include "model/report_marks.h"
#include "model/run_state.h"
#include "output/output_grid.h"
#include "solve/best_assignment.h"
#include "sort/final_settlement.h"
#include "sort/sort_rounds.h"
#include "sort/tallies.h"

namespace {

void recount() { tracksUpdate(campers.get(), trackAs.get(), trackBs.get()); }

void sortRounds(const FlushFn& flush) {
    window << "Sorting Track A - Round 1 ...\n";
    flush(false);
    sortTrackA(campers.get(), trackAs.get(), trackBs.get());
    window << "Sorting Track B - Round 1 ...\n";
    flush(false);
    sortTrackB(campers.get(), trackAs.get(), trackBs.get());
    recount();
    window << "Sorting Track A - Round 2 ...\n";
    flush(false);
    sortTrackA(campers.get(), trackAs.get(), trackBs.get());
    // Reaches the pane together with "Done sorting."
    window << "Sorting Track B - Round 2 ...\n";
    sortTrackB(campers.get(), trackAs.get(), trackBs.get());
}

void bestAssignment(const FlushFn& flush) {
    window << "Finding the best assignment ...\n";
    flush(false);
    findBestAssignment(campers.get(), trackAs.get(), trackBs.get());
}

}  // namespace

SortOutcome sortRun(const FlushFn& flush, const BellFn& bell) {
    // A click queued while a run was busy may arrive after the tables went.
    if (!checkSuccess) return SortOutcome::NotRun;

    recount();
    window << "\n\nLet the sorting begin! ...\n";
    window << kSectionSeparator;
    if (useBestAssignment) {
        bestAssignment(flush);
    } else {
        sortRounds(flush);
    }
    window << "Done sorting.\n\n";
    flush(false);

    recount();
    giveUp(campers.get(), trackAs.get(), trackBs.get());
    window << "\nNow writing to file ...";
    flush(false);
    bool written = writeCampersToFile(campers.get(), adults.get());
    window << "\n\xE2\x98\x85 DONE - PLEASE READ THE SUMMARY ABOVE AND CHECK FOR PROBLEMS "
              "\xE2\x98\x85\n";
    // A failed write must not pass unnoticed: the organiser checks again and
    // sorts to another destination.
    if (!written) bell();
    flush(false);

    releaseTables();
    checkSuccess = false;
    flush(false);
    return written ? SortOutcome::Written : SortOutcome::WriteFailed;
}
