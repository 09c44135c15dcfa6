/*
 * Takes the grids from census to verdict. checkRun counts them, looks for misread rows, and only
 * then builds tables, which loadAndCheck fills, cleans and tests. Each gate stops the run with its
 * own outcome. The tables, checkSuccess and the window are shared state: after a pass the tables
 * stay loaded, after a failure they are released.
 */
#include "engine.h"

#include "check/grid_diagnostics.h"
#include "check/sanitize_tracks.h"
#include "input/census.h"
#include "input/cleanup.h"
#include "input/participant_loader.h"
#include "input/track_loader.h"
#include "model/run_state.h"

namespace {

constexpr const char* kFixAndCheckAgain = "Please fix the problems above, then try the data check again.\n";

// Shared exit for a failed gate; it hands the outcome back so that a caller can stop in one
// statement.
CheckOutcome fail(CheckOutcome outcome, const BellFn& bell) {
    bell();
    checkSuccess = false;
    releaseTables();
    return outcome;
}

// Loads, cleans and gates the grids; a non-passing outcome has already rung
// the bell and released the tables.
CheckOutcome loadAndCheck(const FlushFn& flush, const BellFn& bell) {
    loadCampers(campers.get(), adults.get(), trackAs.get(), trackBs.get());
    flush(false);
    loadTracks(campers.get(), trackAs.get(), trackBs.get(), canceledTrackAs.get(),
               canceledTrackBs.get());
    flush(false);
    deleteTrailingSpacesAndAsterisks(trackAs.get(), trackBs.get(), campers.get(),
                                     canceledTrackAs.get(), canceledTrackBs.get());
    flush(false);
    endingBlanks(trackAs.get(), trackBs.get(), campers.get(), adults.get());
    flush(false);
    // Blank lines stop the run here, so sanitizeTracks only sees grids that passed this gate.
    int blankGrids = anyLinesBlank(campers.get(), trackAs.get(), trackBs.get());
    flush(false);
    if (blankGrids > 0) {
        window << "\n" << kFixAndCheckAgain;
        return fail(CheckOutcome::BlankLines, bell);
    }

    window << "\n";
    int errors = sanitizeTracks(campers.get(), trackAs.get(), trackBs.get(),
                                canceledTrackAs.get(), canceledTrackBs.get());
    if (errors > 0) {
        window << "\nFound " << errors << " errors. Please fix them, then try again.\n";
        return fail(CheckOutcome::DataErrors, bell);
    }
    window << "\nNo *fatal* errors found! Feel free to move on to sorting if data above "
              "is accurate and acceptable.";
    checkSuccess = true;
    return CheckOutcome::Passed;
}

}  // namespace

CheckOutcome checkRun(const FlushFn& flush, const BellFn& bell) {
    flush(true);
    int missingGrids = countStuff();
    flush(false);

    CheckOutcome outcome;
    if (missingGrids > 0) {
        // The census has replaced the counts, so tables held from an earlier
        // check no longer match them.
        window << "\n";
        // This path leaves the bell alone, so fail is not used.
        releaseTables();
        checkSuccess = false;
        outcome = CheckOutcome::CensusFailed;
    } else if (diagnoseGrids() > 0) {
        // Loading would only cut the misread rows into nonsense records.
        window << "\n" << kFixAndCheckAgain;
        outcome = fail(CheckOutcome::MisreadGrids, bell);
    } else {
        // Tables from an earlier check go first; the new ones come after the census because they
        // must match its counts.
        releaseTables();
        createTables();
        outcome = loadAndCheck(flush, bell);
    }
    // All three branches write their closing message after their last flush, so this one covers
    // it.
    flush(false);
    return outcome;
}
