// mulvo_bench: check and sort times of generated camps, for the sort rounds
// and for the best assignment, with a summary table at the end.
//
//   mulvo_bench [--export-lp=FOLDER] [Google Benchmark flags, e.g.
//               --benchmark_filter=10000x200]
//
// --export-lp writes each camp's exact program (where the flows do not
// prove the camp) into FOLDER as an LP file and times the `cbc` command on
// it, for the table's CBC column.
//
// The whole program takes a few minutes; the 1,000,000-participant camp
// takes most of it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "camp_generator.h"
#include "camp_results.h"
#include "program_export.h"
#include "engine.h"
#include "model/run_state.h"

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
    // Hard camps: about seven campers per track, three in four tracks
    // slot-only, tight bounds; the exact program decides them.
    {{1020, 140, 105, 5, true}, 3},
    {{3060, 420, 315, 6, true}, 3},
    {{10200, 1400, 1050, 7, true}, 1},
    {{1000000, 1000, 0, 8}, 1},
};

std::string exportFolder;  // empty: no LP files, no CBC column

std::string tempFolder;
std::vector<CampFiles> campFiles;
std::vector<CampFigures> figures;

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string outputPath() { return tempFolder + "/output.csv"; }

void prepareRun(const CampFiles& files, bool best) {
    resetRunState();
    trackAfile = files.trackA;
    trackBfile = files.trackB;
    participantFile = files.participants;
    outputFile = outputPath();
    useBestAssignment = best;
}

std::string campName(std::size_t index) {
    const CampShape& shape = kCamps[index].shape;
    return std::to_string(shape.participants) + "x" + std::to_string(shape.tracksPerSlot) +
           (shape.hard ? "_hard" : shape.slotOnlyTracks ? "_slot_only" : "");
}

std::string campTitle(const CampShape& shape) {
    return std::to_string(shape.participants) + " x " + std::to_string(shape.tracksPerSlot) +
           (shape.hard ? " (hard)" : shape.slotOnlyTracks ? " (slot-only tracks)" : "");
}

// Takes --export-lp=FOLDER out of the arguments before Google Benchmark
// reads them.
void takeOwnFlags(int& argc, char** argv) {
    static const std::string kExport = "--export-lp=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.compare(0, kExport.size(), kExport) == 0) {
            exportFolder = arg.substr(kExport.size());
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
}

enum class Method { CheckOnly, SortRounds, Best };

void runCamp(benchmark::State& state, std::size_t campIndex, Method method) {
    const FlushFn noFlush = [](bool) {};
    const BellFn noBell = [] {};
    MethodFigures& measured = method == Method::CheckOnly ? figures[campIndex].checkOnly
                              : method == Method::SortRounds ? figures[campIndex].sortRounds
                                                            : figures[campIndex].best;
    measured = MethodFigures();
    for (auto _ : state) {
        prepareRun(campFiles[campIndex], method == Method::Best);
        Clock::time_point start = Clock::now();
        if (checkRun(noFlush, noBell) != CheckOutcome::Passed) {
            state.SkipWithError("the generated camp does not pass the check");
            break;
        }
        double check = since(start);
        bool exportNow = !exportFolder.empty() && !figures[campIndex].cbc.exported;
        if (method == Method::CheckOnly && exportNow) {
            figures[campIndex].cbc = exportAndTimeCbc(exportFolder, campName(campIndex));
        }
        double sort = 0;
        if (method != Method::CheckOnly) {
            Clock::time_point sortStart = Clock::now();
            if (sortRun(noFlush, noBell) != SortOutcome::Written) {
                state.SkipWithError("the output grid could not be written");
                break;
            }
            sort = since(sortStart);
        }
        state.SetIterationTime(check + sort);
        measured.add(check, sort);
    }
    if (method != Method::CheckOnly && measured.runs > 0) {
        // With a no-op flush the last run's whole report is still in the buffer.
        measured.finalErrors = finalErrorsOfReport(window.str());
        measured.happyTotal = happyTotalOfGrid(outputPath());
        state.counters["happy_total"] = static_cast<double>(measured.happyTotal);
        state.counters["final_errors"] = measured.finalErrors;
    }
    state.counters["check_ms"] = measured.meanCheck() * 1000;
    state.counters["sort_ms"] = measured.meanSort() * 1000;
    resetRunState();
}

void registerCamp(std::size_t index) {
    const BenchCamp& camp = kCamps[index];
    std::string name = campName(index);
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
    takeOwnFlags(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    std::string pattern = (std::filesystem::temp_directory_path() / "mulvo_bench_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return 1;
    tempFolder = pattern;
    for (std::size_t i = 0; i < kCamps.size(); ++i) {
        campFiles.push_back(writeCamp(kCamps[i].shape, tempFolder));
        CampFigures camp;
        camp.camp = campTitle(kCamps[i].shape);
        figures.push_back(camp);
        registerCamp(i);
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printFiguresTable(figures);
    std::filesystem::remove_all(tempFolder);
    return 0;
}
