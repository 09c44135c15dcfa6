#include "engine.h"

#include "model/report_marks.h"
#include "output/output_grid.h"
#include "solve/best_assignment.h"
#include "sort/final_settlement.h"
#include "sort/sort_rounds.h"
#include "sort/tallies.h"

namespace {

void sortRounds(CampTables& tables, std::ostream& window, const FlushFn& flush) {
    window << "Sorting Track A - Round 1 ...\n";
    flush(false);
    sortTrackA(tables);
    window << "Sorting Track B - Round 1 ...\n";
    flush(false);
    sortTrackB(tables);
    tracksUpdate(tables);
    window << "Sorting Track A - Round 2 ...\n";
    flush(false);
    sortTrackA(tables);
    // Reaches the pane together with "Done sorting."
    window << "Sorting Track B - Round 2 ...\n";
    sortTrackB(tables);
}

void bestAssignment(CampTables& tables, std::ostream& window, const FlushFn& flush) {
    window << "Finding the best assignment ...\n";
    flush(false);
    findBestAssignment(tables, window);
}

}  // namespace

SortOutcome sortRun(RunState& state, const FlushFn& flush, const BellFn& bell) {
    // A click queued while a run was busy may arrive after the tables went.
    if (!state.checkSuccess()) return SortOutcome::NotRun;
    // The sort uses up the check: from here on the run state holds no
    // tables, so a new check must pass before the next sort.
    CampTables tables = std::move(state.tables);
    std::ostream& window = state.window;

    tracksUpdate(tables);
    window << "\n\nLet the sorting begin! ...\n";
    window << kSectionSeparator;
    if (state.useBestAssignment) {
        bestAssignment(tables, window, flush);
    } else {
        sortRounds(tables, window, flush);
    }
    window << "Done sorting.\n\n";
    flush(false);

    tracksUpdate(tables);
    giveUp(tables, window);
    window << "\nNow writing to file ...";
    flush(false);
    bool written = writeCampersToFile(tables, state.outputFile, window);
    window << "\n\xE2\x98\x85 DONE - PLEASE READ THE SUMMARY ABOVE AND CHECK FOR PROBLEMS "
              "\xE2\x98\x85\n";
    // A failed write must not pass unnoticed: the organiser checks again and
    // sorts to another destination.
    if (!written) bell();
    flush(false);

    tables.releaseTables();
    flush(false);
    return written ? SortOutcome::Written : SortOutcome::WriteFailed;
}
