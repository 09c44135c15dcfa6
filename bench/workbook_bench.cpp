/*
 * Times how long one generated camp takes to be written out as a results workbook. Registration
 * writes the camp's files and stores their paths in the benchmark body. The check and the sort run
 * once inside that body, ahead of the measured loop, so every iteration writes the same tables and
 * figures to the same path.
 */
#include "workbook_bench.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

#include "model/tallies.h"
#include "output/results_workbook.h"
#include "run/engine.h"
#include "sort/final_settlement.h"
#include "sort/sort_rounds.h"

namespace {

// The tables as the sort run hands them to the writer: checked, sorted by
// the rounds, recounted; false if the camp does not pass the check.
bool sortedCamp(const CampFiles& files, CampTables& tables, SortFigures& figures) {
    RunState run;
    run.trackAfile = files.trackA;
    run.trackBfile = files.trackB;
    run.participantFile = files.participants;
    if (checkRun(run, [](bool) {}, [] {}) != CheckOutcome::Passed) return false;
    tables = std::move(run.tables);
    tracksUpdate(tables);
    // Track A goes before track B in both rounds, and the recount closes each round, so the next
    // one and giveUp start from fresh counts.
    for (int round = 0; round < 2; ++round) {
        sortTrackA(tables);
        sortTrackB(tables);
        tracksUpdate(tables);
    }
    std::ostringstream report;
    figures = giveUp(tables, report, SortMethod::StandardRounds);
    return true;
}

void writeWorkbook(benchmark::State& state, const CampFiles& files, const std::string& path) {
    CampTables tables;
    SortFigures figures;
    if (!sortedCamp(files, tables, figures)) {
        state.SkipWithError("the generated camp does not pass the check");
        return;
    }
    for (auto _ : state) {
        // The clock brackets the write alone; UseManualTime below makes the library take this
        // figure instead of its own timing.
        auto start = std::chrono::steady_clock::now();
        if (!writeResultsWorkbook(tables, figures, path, files.participants).written) {
            state.SkipWithError("the results workbook could not be written");
            break;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["campers"] = tables.numberOfCampers;
}

}  // namespace

void registerWorkbookBenchmark(const CampShape& shape, const std::string& folder) {
    CampFiles files = writeCamp(shape, folder);
    std::string path = folder + "/results.xlsx";
    // 300 participants with 12 tracks per slot give workbook/300x12.
    std::string name = "workbook/" + std::to_string(shape.participants) + "x" +
                       std::to_string(shape.tracksPerSlot);
    // The body runs after this function has returned, so it captures copies of the files and the
    // path.
    benchmark::RegisterBenchmark(name.c_str(),
                                 [files, path](benchmark::State& state) {
                                     writeWorkbook(state, files, path);
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
}
