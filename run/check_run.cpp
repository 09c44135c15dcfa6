#include "run/engine.h"

#include <cstring>
#include <memory>
#include <utility>

#include "check/grid_diagnostics.h"
#include "check/requests_check.h"
#include "check/sanitize_tracks.h"
#include "input/camp_grids.h"
#include "input/census.h"
#include "input/cleanup.h"
#include "input/participant_loader.h"
#include "input/requests_grid.h"
#include "input/track_loader.h"
#include "run/run_failure.h"

namespace {

constexpr const char* kFixAndCheckAgain = "Please fix the problems above, then try the data check again.\n";

CheckOutcome fail(CheckOutcome outcome, CampTables& tables, const BellFn& bell) {
    bell();
    tables.releaseTables();
    return outcome;
}

// Loads, cleans and gates the grids into tables created for them; a
// non-passing outcome has already rung the bell and released the tables.
CheckOutcome loadAndCheck(const CampGrids& grids, CampTables& tables, std::ostream& window,
                          const FlushFn& flush, const BellFn& bell) {
    fitCountsToRecords(grids, tables);
    tables.createTables();
    loadCampers(grids.participants, tables, window);
    flush(false);
    loadTracks(grids.trackA, grids.trackB, tables, window);
    flush(false);
    deleteTrailingSpacesAndAsterisks(tables);
    flush(false);
    endingBlanks(tables);
    flush(false);
    int blankGrids = anyLinesBlank(tables, window);
    flush(false);
    if (blankGrids > 0) {
        window << "\n" << kFixAndCheckAgain;
        return fail(CheckOutcome::BlankLines, tables, bell);
    }

    // The names are final now: every stage from here on works on their keys.
    tables.keys = std::make_unique<CampKeys>(tables);
    window << "\n";
    int errors = sanitizeTracks(tables, window);
    if (grids.hasRequests) errors += checkRequests(grids.requests, tables, window);
    if (errors > 0) {
        window << "\nFound " << errors << " errors. Please fix them, then try again.\n";
        return fail(CheckOutcome::DataErrors, tables, bell);
    }
    window << "\nNo *fatal* errors found! Feel free to move on to sorting if data above "
              "is accurate and acceptable.";
    return CheckOutcome::Passed;
}

void noteIfUnread(const GridSource& source, const GridText& grid,
                  std::vector<FileProblem>& unread) {
    if (!grid.opened) unread.push_back({source.path(), std::strerror(grid.error)});
}

// Each grid read once; its blank end would only make table entries that
// the clean-up drops again, so it is left out before anything is counted.
CampGrids readGridsOf(RunState& state) {
    CampGrids grids = readCampGrids(state.participantFile, state.trackAfile, state.trackBfile);
    grids.participants = withoutBlankEnd(std::move(grids.participants));
    grids.trackA = withoutBlankEnd(std::move(grids.trackA));
    grids.trackB = withoutBlankEnd(std::move(grids.trackB));
    state.unreadGrids.clear();
    noteIfUnread(state.participantFile, grids.participants, state.unreadGrids);
    noteIfUnread(state.trackAfile, grids.trackA, state.unreadGrids);
    noteIfUnread(state.trackBfile, grids.trackB, state.unreadGrids);
    // The fourth grid is optional; one that was picked is read like the others.
    if (!state.requestsFile.empty()) {
        grids.hasRequests = true;
        grids.requests = withoutBlankEnd(readGrid(state.requestsFile, kRequestRowCells));
        noteIfUnread(state.requestsFile, grids.requests, state.unreadGrids);
    }
    return grids;
}

CheckOutcome checkGrids(RunState& state, const FlushFn& flush, const BellFn& bell) {
    const CampGrids grids = readGridsOf(state);
    CampTables tables;
    int missingGrids = countStuff(grids, tables, state.window);
    flush(false);

    // Whatever this run finds, tables held from an earlier check no longer
    // stand for the grids as they are now.
    state.forgetCheck();
    CheckOutcome outcome;
    if (missingGrids > 0) {
        state.window << "\n";
        outcome = CheckOutcome::CensusFailed;
    } else if (diagnoseGrids(grids, state.window) > 0) {
        // Loading would only cut the misread rows into nonsense records.
        state.window << "\n" << kFixAndCheckAgain;
        outcome = fail(CheckOutcome::MisreadGrids, tables, bell);
    } else {
        outcome = loadAndCheck(grids, tables, state.window, flush, bell);
        // Passing tables are the only ones the sort run ever sees.
        if (outcome == CheckOutcome::Passed) state.tables = std::move(tables);
    }
    return outcome;
}

}  // namespace

CheckOutcome checkRun(RunState& state, const FlushFn& flush, const BellFn& bell) {
    CheckOutcome outcome;
    try {
        flush(true);
        outcome = checkGrids(state, flush, bell);
    } catch (...) {
        // The tables of this run went with the stack; none may stay behind.
        state.forgetCheck();
        reportRunFailure(state.window, bell);
        outcome = CheckOutcome::Aborted;
    }
    flush(false);
    return outcome;
}
