// mulvo_bench: check and sort times of generated camps, for the sort rounds
// and for the best assignment, with a summary table at the end.
//
//   mulvo_bench [Google Benchmark flags, e.g. --benchmark_filter=10000x200]
//
// The whole program takes a few seconds; the 100,000-participant camp takes
// most of it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "camp_generator.h"
#include "camp_results.h"
#include "engine.h"

namespace {

struct BenchCamp {
    CampShape shape;
    int iterations;  // 0: let the library decide
};

const std::vector<BenchCamp> kCamps = {
    {{1000, 20, 0, 1}, 0},
    {{10000, 200, 0, 2}, 3},
    {{100000, 1000, 0, 3}, 1},
    // Tracks offered in one slot only: the best sort's exact fallback.
    {{500, 20, 4, 4}, 0},
};

std::string tempFolder;
std::vector<CampFiles> campFiles;
std::vector<CampFigures> figures;

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string outputPath() { return tempFolder + "/output.csv"; }

// A run state of its own for every run, as the window's and mulvo-sort's.
void prepareRun(RunState& run, const CampFiles& files, bool best) {
    run.trackAfile = files.trackA;
    run.trackBfile = files.trackB;
    run.participantFile = files.participants;
    run.outputFile = outputPath();
    run.useBestAssignment = best;
}

enum class Method { CheckOnly, SortRounds, Best };

void runCamp(benchmark::State& state, std::size_t campIndex, Method method) {
    const FlushFn noFlush = [](bool) {};
    const BellFn noBell = [] {};
    MethodFigures& measured = method == Method::CheckOnly ? figures[campIndex].checkOnly
                              : method == Method::SortRounds ? figures[campIndex].sortRounds
                                                            : figures[campIndex].best;
    measured = MethodFigures();
    std::string lastReport;
    for (auto _ : state) {
        RunState run;
        prepareRun(run, campFiles[campIndex], method == Method::Best);
        Clock::time_point start = Clock::now();
        if (checkRun(run, noFlush, noBell) != CheckOutcome::Passed) {
            state.SkipWithError("the generated camp does not pass the check");
            break;
        }
        double check = since(start);
        double sort = 0;
        if (method != Method::CheckOnly) {
            Clock::time_point sortStart = Clock::now();
            if (sortRun(run, noFlush, noBell) != SortOutcome::Written) {
                state.SkipWithError("the output grid could not be written");
                break;
            }
            sort = since(sortStart);
        }
        state.SetIterationTime(check + sort);
        measured.add(check, sort);
        // With a no-op flush the run's whole report is still in the buffer.
        lastReport = run.window.str();
    }
    if (method != Method::CheckOnly && measured.runs > 0) {
        measured.finalErrors = finalErrorsOfReport(lastReport);
        measured.happyTotal = happyTotalOfGrid(outputPath());
        state.counters["happy_total"] = static_cast<double>(measured.happyTotal);
        state.counters["final_errors"] = measured.finalErrors;
    }
    state.counters["check_ms"] = measured.meanCheck() * 1000;
    state.counters["sort_ms"] = measured.meanSort() * 1000;
}

void registerCamp(std::size_t index) {
    const BenchCamp& camp = kCamps[index];
    std::string name = std::to_string(camp.shape.participants) + "x" +
                       std::to_string(camp.shape.tracksPerSlot) +
                       (camp.shape.slotOnlyTracks ? "_slot_only" : "");
    struct Run { const char* label; Method method; };
    for (Run run : {Run{"check/", Method::CheckOnly}, Run{"check+sort/", Method::SortRounds},
                    Run{"check+best/", Method::Best}}) {
        auto* bench = benchmark::RegisterBenchmark(
            (run.label + name).c_str(),
            [index, run](benchmark::State& state) { runCamp(state, index, run.method); });
        bench->UseManualTime()->Unit(benchmark::kMillisecond);
        if (camp.iterations > 0) bench->Iterations(camp.iterations);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    std::string pattern = (std::filesystem::temp_directory_path() / "mulvo_bench_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return 1;
    tempFolder = pattern;
    for (std::size_t i = 0; i < kCamps.size(); ++i) {
        campFiles.push_back(writeCamp(kCamps[i].shape, tempFolder));
        CampFigures camp;
        camp.camp = std::to_string(kCamps[i].shape.participants) + " x " +
                    std::to_string(kCamps[i].shape.tracksPerSlot) +
                    (kCamps[i].shape.slotOnlyTracks ? " (slot-only tracks)" : "");
        figures.push_back(camp);
        registerCamp(i);
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printFiguresTable(figures);
    std::filesystem::remove_all(tempFolder);
    return 0;
}
