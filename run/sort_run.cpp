#include "run/engine.h"

#include <optional>
#include <string>
#include <vector>

#include "model/report_marks.h"
#include "model/tallies.h"
#include "output/results_workbook.h"
#include "output/same_file.h"
#include "output/sort_output.h"
#include "run/run_failure.h"
#include "solve/best_assignment.h"
#include "sort/final_settlement.h"
#include "sort/request_starts.h"
#include "sort/sort_rounds.h"

namespace {

void sortRounds(CampTables& tables, std::ostream& window, const FlushFn& flush) {
    if (tables.requests) {
        // Pinned campers and campers a rule bars from a first choice start
        // elsewhere.
        startAtRequestedTracks(tables);
        tracksUpdate(tables);
    }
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

std::optional<RequestsPrice> bestAssignment(CampTables& tables, SortMethod method,
                                            std::ostream& window, const FlushFn& flush,
                                            const std::atomic<bool>& stopSearch) {
    window << "Finding the best assignment ...\n";
    flush(false);
    return findBestAssignment(tables, method, window, &stopSearch);
}

// The results workbook sets the fairest's choices beside those the best
// total would have given; a CSV grid has no room for them, so no time is
// spent on them then.
std::optional<ChoicesGiven> choicesToCompare(const CampTables& tables, const RunState& state) {
    if (state.method != SortMethod::Fairest || !namesResultsWorkbook(state.outputFile)) {
        return std::nullopt;
    }
    return bestTotalChoicesGiven(tables, &state.stopSearch);
}

std::vector<std::string> inputPathsOf(const RunState& state) {
    std::vector<std::string> paths = {state.participantFile.path(), state.trackAfile.path(),
                                      state.trackBfile.path()};
    if (!state.requestsFile.empty()) paths.push_back(state.requestsFile.path());
    return paths;
}

// Writing over an input grid would lose what only it holds (the Notes
// column), so such a destination gets nothing at all.
SortOutcome writeOutput(const CampTables& tables, const SortFigures& figures, RunState& state) {
    if (isSameFileAsAny(state.outputFile, inputPathsOf(state))) {
        state.window << "\nOh snap! The output grid destination is one of the input grids. "
                        "Nothing was written.\n";
        state.unwrittenOutput = FileProblem{state.outputFile, "it is one of the input grids"};
        return SortOutcome::DestinationIsInput;
    }
    WriteStatus status = writeSortOutput(tables, figures, state.outputFile,
                                         state.participantFile.path(), state.window);
    if (status.written) return SortOutcome::Written;
    state.unwrittenOutput = FileProblem{state.outputFile, writeFailureReason(status)};
    return SortOutcome::WriteFailed;
}

SortOutcome sortAndWrite(CampTables& tables, RunState& state, const FlushFn& flush,
                         const BellFn& bell) {
    std::ostream& window = state.window;
    tracksUpdate(tables);
    window << "\n\nLet the sorting begin! ...\n";
    window << kSectionSeparator;
    // The weight is the organiser's setting for this sort, not the grid's.
    if (tables.requests) tables.requests->weight = state.requestWeight;
    std::optional<RequestsPrice> price;
    switch (state.method) {
    case SortMethod::StandardRounds:
        sortRounds(tables, window, flush);
        break;
    case SortMethod::BestTotal:
    case SortMethod::Fairest:
        price = bestAssignment(tables, state.method, window, flush, state.stopSearch);
        break;
    }
    std::optional<ChoicesGiven> bestTotalChoices = choicesToCompare(tables, state);
    window << "Done sorting.\n\n";
    flush(false);

    tracksUpdate(tables);
    SortFigures figures = giveUp(tables, window, state.method, price);
    figures.bestTotalChoices = bestTotalChoices;
    // The destination as given, so the organiser knows which file to open.
    window << "\nNow writing to file ..." << "\n  (" << state.outputFile << ")";
    flush(false);
    SortOutcome outcome = writeOutput(tables, figures, state);
    window << kClosingLine;
    // A failed write must not pass unnoticed: the organiser checks again and
    // sorts to another destination.
    if (outcome != SortOutcome::Written) bell();
    flush(false);
    return outcome;
}

}  // namespace

SortOutcome sortRun(RunState& state, const FlushFn& flush, const BellFn& bell) {
    // A click queued while a run was busy may arrive after the tables went.
    if (!state.checkSuccess()) return SortOutcome::NotRun;
    // The sort uses up the check: from here on the run state holds no
    // tables, so a new check must pass before the next sort.
    CampTables tables = std::move(state.tables);
    state.unwrittenOutput.reset();
    SortOutcome outcome;
    try {
        outcome = sortAndWrite(tables, state, flush, bell);
    } catch (...) {
        // Nothing reached the destination: the atomic write never leaves
        // part of a grid behind.
        tables.releaseTables();
        RunFailure failure = reportRunFailure(state.window, bell);
        state.unwrittenOutput = FileProblem{state.outputFile, failure.reason};
        flush(false);
        outcome = SortOutcome::Aborted;
    }
    tables.releaseTables();
    flush(false);
    return outcome;
}
