/*
 * Measures how long it takes to read and check a camp's requests grid. Registration writes the
 * camp's files at once; the benchmark later runs the camp check a single time to get the tables,
 * then repeats only the requests part on the clock.
 */
#include "requests_bench.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

#include "check/requests_check.h"
#include "input/camp_grids.h"
#include "input/requests_grid.h"
#include "run/engine.h"

namespace {

void checkRequestsOf(benchmark::State& state, const CampFiles& files) {
    // requestsFile is not set here; the requests grid is first read inside the timed loop.
    RunState run;
    run.trackAfile = files.trackA;
    run.trackBfile = files.trackB;
    run.participantFile = files.participants;
    if (checkRun(run, [](bool) {}, [] {}) != CheckOutcome::Passed) {
        state.SkipWithError("the generated camp does not pass the check");
        return;
    }
    // One set of tables serves all iterations, and the pins are counted from it after the last.
    CampTables tables = std::move(run.tables);
    int errors = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // Read as the check run reads it: the file is part of the section's work.
        const GridText grid =
            withoutBlankEnd(readGrid(GridSource(files.requests), kRequestRowCells));
        std::ostringstream report;
        errors = checkRequests(grid, tables, report);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    // errors is overwritten by each pass, not summed, so this judges the last one; each pass reads
    // the same file.
    if (errors > 0) state.SkipWithError("the generated requests do not pass the check");
    // Without a requests section the count is 0, and the pointer-like member is not followed.
    const std::size_t pins = tables.requests ? tables.requests->pins.size() : 0;
    state.counters["pins"] = static_cast<double>(pins);
}

}  // namespace

void registerRequestsCheckBenchmark(const CampShape& shape, const std::string& folder) {
    CampFiles files = writeCamp(shape, folder);
    std::string name = "requests_check/" + std::to_string(shape.participants) + "x" +
                       std::to_string(shape.tracksPerSlot) + "_pins" +
                       std::to_string(shape.pinnedCampers);
    benchmark::RegisterBenchmark(name.c_str(),
                                 [files](benchmark::State& state) {
                                     // files was captured by value, since the registering function
                                     // has returned by the time this runs.
                                     checkRequestsOf(state, files);
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
}
