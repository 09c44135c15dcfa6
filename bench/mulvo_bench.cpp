// mulvo_bench: check and sort times of generated camps, for the sort rounds,
// the best assignment and the fairest, with a summary table at the end.
//
//   mulvo_bench [--export-lp=FOLDER] [--seeds=K] [Google Benchmark flags,
//               e.g. --benchmark_filter=10000x200]
//
// --export-lp writes each camp's exact program (where the flows do not
// prove the camp) into FOLDER as an LP file and times the `cbc` command on
// it, for the table's CBC column. --seeds=K adds K to every camp's seed:
// camps of the same shapes, other grids. Every camp is also handed to the floor
// program (bench/check_sort_floor.c), which only reads the grids and writes an output
// grid as big as the real one: the ratios to it, to the sort rounds and to
// cbc are what other machines can compare.
//
// The whole program takes a few minutes; the 1,000,000-participant camps
// take most of it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "camp_generator.h"
#include "camp_results.h"
#include "pairs_bench.h"
#include "program_export.h"
#include "requests_bench.h"
#include "run/engine.h"
#include "spawned_process.h"
#include "workbook_bench.h"
#include "workbook_writer.h"

namespace {

struct BenchCamp {
    CampShape shape;
    int iterations;              // 0: let the library decide
    int trailingEmptyLines = 0;  // after the participant grid's last row
    bool workbooks = false;      // the grids saved as .xlsx
    const char* kind = nullptr;  // for camps of a shape of their own: "skewed"
};

// A spreadsheet export whose range ran on to the sheet's last rows.
constexpr int kManyEmptyLines = 5000000;

const std::vector<BenchCamp> kCamps = {
    {{1000, 20, 0, 1}, 0},
    {{10000, 200, 0, 2}, 3},
    {{100000, 1000, 0, 3}, 1},
    // Tracks offered in one slot only: the best sort's exact fallback.
    {{500, 20, 4, 4}, 0},
    // Its empty lines must cost neither time nor table entries.
    {{1000, 20, 0, 1}, 0, kManyEmptyLines},
    // Hard camps: about seven campers per track, three in four tracks
    // slot-only, tight bounds; the exact program decides them.
    {{1020, 140, 105, 5, true}, 3},
    {{3060, 420, 315, 6, true}, 3},
    {{10200, 1400, 1050, 7, true}, 1},
    {{1000000, 1000, 0, 8}, 1},
    // The largest camp kept in workbooks: the check must stay under a second.
    {{100000, 1000, 0, 3}, 3, 0, true},
    // With requests: 5 % of its 98,000 campers pinned and two only rules per
    // slot, which the best assignment must keep within 1.2 times its time
    // without them.
    {{100000, 1000, 0, 3, false, 4900, 2}, 1},
    // Hard camps of tight bounds: 0.8 to 1.2 and 0.7 to 1.3 of the even
    // share; the exact program's first LP decides them.
    {tightCamp(10200, 400, 300, 9, 0.8, 1.2), 1, 0, false, "tight 0.8-1.2"},
    {tightCamp(30600, 400, 300, 10, 0.7, 1.3), 1, 0, false, "tight 0.7-1.3"},
    // Skewed demand: popular tracks (rank r weighs 1/r^0.7) wanted by far
    // more campers than they take; many campers per track at 60 a slot.
    {skewedCamp(306000, 60, 11), 1, 0, false, "skewed"},
    {skewedCamp(1000000, 1000, 12), 1, 0, false, "skewed"},
};

std::string exportFolder;  // empty: no LP files, no CBC column
unsigned seedOffset = 0;

// The camp's grids saved as .xlsx beside their CSV files.
CampFiles asWorkbooks(const CampFiles& csv) {
    return {writeGridAsXlsx(csv.trackA, csv.trackA + ".xlsx"),
            writeGridAsXlsx(csv.trackB, csv.trackB + ".xlsx"),
            writeGridAsXlsx(csv.participants, csv.participants + ".xlsx")};
}

std::string tempFolder;
std::vector<CampFiles> campFiles;
std::vector<CampFigures> figures;

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string outputPath() { return tempFolder + "/output.csv"; }

// A run state of its own for every run, as the window's and mulvo-sort's.
void prepareRun(RunState& run, const CampFiles& files, SortMethod method) {
    run.trackAfile = files.trackA;
    run.trackBfile = files.trackB;
    run.participantFile = files.participants;
    if (!files.requests.empty()) run.requestsFile = files.requests;
    run.outputFile = outputPath();
    run.method = method;
}

std::string kindOf(const BenchCamp& camp) {
    const CampShape& shape = camp.shape;
    if (camp.kind) return camp.kind;
    return shape.hard ? "hard" : shape.slotOnlyTracks ? "slot-only tracks" : "";
}

std::string campName(std::size_t index) {
    const CampShape& shape = kCamps[index].shape;
    std::string kind = kindOf(kCamps[index]);
    for (char& c : kind) c = c == ' ' || c == '-' ? '_' : c;
    return std::to_string(shape.participants) + "x" + std::to_string(shape.tracksPerSlot) +
           (kind.empty() ? "" : "_" + kind) +
           (kCamps[index].trailingEmptyLines ? "_empty_lines" : "") +
           (kCamps[index].workbooks ? "_xlsx" : "") +
           (shape.pinnedCampers ? "_pins" + std::to_string(shape.pinnedCampers) : "");
}

std::string campTitle(const BenchCamp& camp) {
    const CampShape& shape = camp.shape;
    const std::string kind = kindOf(camp);
    return std::to_string(shape.participants) + " x " + std::to_string(shape.tracksPerSlot) +
           (kind.empty() ? "" : " (" + kind + ")") +
           (camp.trailingEmptyLines ? " (5,000,000 empty lines at the end)" : "") +
           (camp.workbooks ? " (grids in .xlsx)" : "") +
           (shape.pinnedCampers ? " (" + std::to_string(shape.pinnedCampers) + " pins, " +
                                      std::to_string(shape.rulesPerSlot) + " rules per slot)"
                                : "");
}

// Takes --export-lp=FOLDER and --seeds=K out of the arguments before
// Google Benchmark reads them.
void takeOwnFlags(int& argc, char** argv) {
    static const std::string kExport = "--export-lp=", kSeeds = "--seeds=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.compare(0, kExport.size(), kExport) == 0) {
            exportFolder = arg.substr(kExport.size());
        } else if (arg.compare(0, kSeeds.size(), kSeeds) == 0) {
            seedOffset = static_cast<unsigned>(std::strtoul(argv[i] + kSeeds.size(), nullptr, 10));
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
}

enum class Method { CheckOnly, SortRounds, Best, Fairest, Floor };

SortMethod sortMethodOf(Method method) {
    return method == Method::Best      ? SortMethod::BestTotal
           : method == Method::Fairest ? SortMethod::Fairest
                                       : SortMethod::StandardRounds;
}

MethodFigures& figuresOf(CampFigures& camp, Method method) {
    switch (method) {
    case Method::CheckOnly: return camp.checkOnly;
    case Method::SortRounds: return camp.sortRounds;
    case Method::Best: return camp.best;
    case Method::Fairest: return camp.fairest;
    case Method::Floor: return camp.floor;
    }
    return camp.checkOnly;
}

constexpr int kFloorRuns = 5;

// The floor program on the camp, timed as a whole process.
void runFloor(benchmark::State& state, std::size_t campIndex) {
    MethodFigures& measured = figures[campIndex].floor;
    measured = MethodFigures();
    const CampFiles& files = campFiles[campIndex];
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        if (!runToCompletion({MULVO_FLOOR_BIN, files.trackA, files.trackB, files.participants,
                              outputPath()},
                             tempFolder + "/floor.txt")) {
            state.SkipWithError("the floor program failed");
            break;
        }
        double seconds = since(start);
        state.SetIterationTime(seconds);
        measured.add(0, seconds);
    }
}

void runCamp(benchmark::State& state, std::size_t campIndex, Method method) {
    const FlushFn noFlush = [](bool) {};
    const BellFn noBell = [] {};
    MethodFigures& measured = figuresOf(figures[campIndex], method);
    measured = MethodFigures();
    std::string lastReport;
    for (auto _ : state) {
        RunState run;
        prepareRun(run, campFiles[campIndex], sortMethodOf(method));
        Clock::time_point start = Clock::now();
        if (checkRun(run, noFlush, noBell) != CheckOutcome::Passed) {
            state.SkipWithError("the generated camp does not pass the check");
            break;
        }
        double check = since(start);
        bool exportNow = !exportFolder.empty() && !figures[campIndex].cbc.tried;
        if (method == Method::CheckOnly && exportNow) {
            figures[campIndex].cbc =
                exportAndTimeCbc(run.tables, exportFolder, campName(campIndex));
        }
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
        measured.choicesGiven = choicesGivenOfReport(lastReport);
        measured.happyTotal = happyTotalOfGrid(outputPath());
        state.counters["happy_total"] = static_cast<double>(measured.happyTotal);
        state.counters["final_errors"] = measured.finalErrors;
    }
    state.counters["check_ms"] = measured.meanCheck() * 1000;
    state.counters["sort_ms"] = measured.meanSort() * 1000;
}

void registerCamp(std::size_t index) {
    const BenchCamp& camp = kCamps[index];
    std::string name = campName(index);
    struct Run { const char* label; Method method; };
    std::vector<Run> runs = {Run{"check/", Method::CheckOnly}};
    // A workbook camp sorts like its CSV twin once read; only its check differs.
    if (!camp.workbooks) {
        runs.insert(runs.end(), {Run{"floor/", Method::Floor},
                                 Run{"check+sort/", Method::SortRounds},
                                 Run{"check+best/", Method::Best},
                                 Run{"check+fairest/", Method::Fairest}});
    }
    for (Run run : runs) {
        auto* bench = benchmark::RegisterBenchmark(
            (run.label + name).c_str(), [index, run](benchmark::State& state) {
                if (run.method == Method::Floor) {
                    runFloor(state, index);
                } else {
                    runCamp(state, index, run.method);
                }
            });
        bench->UseManualTime()->Unit(benchmark::kMillisecond);
        // The floor is a process of its own, quick to run and noisy to start.
        if (run.method == Method::Floor) {
            bench->Iterations(kFloorRuns);
        } else if (camp.iterations > 0) {
            bench->Iterations(camp.iterations);
        }
    }
}

// Each camp in a folder of its own: camps of one shape share file names.
CampFiles writeBenchCamp(const BenchCamp& camp, std::size_t index) {
    std::string folder = tempFolder + "/" + std::to_string(index);
    std::filesystem::create_directory(folder);
    CampShape shape = camp.shape;
    shape.seed += seedOffset;
    CampFiles files = writeCamp(shape, folder);
    if (camp.trailingEmptyLines > 0) {
        std::ofstream(files.participants, std::ios::binary | std::ios::app)
            << std::string(static_cast<std::size_t>(camp.trailingEmptyLines), '\n');
    }
    return camp.workbooks ? asWorkbooks(files) : files;
}

// The peak memory of a whole check, or check and sort by an optimal method
// (its mulvo-sort flag), as mulvo-sort runs it, in a process of its own.
// The system counts the spawning process's own peak in it, so it is
// measured before any camp has been checked here.
long peakKilobytes(const CampFiles& files, const char* method) {
    std::vector<std::string> args = {MULVO_SORT_BIN,   "--track-a",    files.trackA,
                                     "--track-b",      files.trackB,   "--participants",
                                     files.participants};
    if (method) args.insert(args.end(), {"--output", outputPath(), method});
    rusage usage;
    bool ran = runToCompletion(args, tempFolder + "/report.txt", &usage);
    return ran ? usage.ru_maxrss : -1;
}

struct Peak {
    std::size_t camp;
    const char* method;  // nullptr: the check alone
    const char* target;
    long kilobytes;
};
std::vector<Peak> peaks;

void measurePeakMemory() {
    for (std::size_t i = 0; i < kCamps.size(); ++i) {
        if (kCamps[i].trailingEmptyLines > 0) peaks.push_back({i, nullptr, "200 MB", 0});
        if (kCamps[i].shape.participants >= 1000000) {
            peaks.push_back({i, "--best", "1.2 GB", 0});
            peaks.push_back({i, "--fairest", "1.5 GB", 0});
        }
    }
    for (Peak& peak : peaks) peak.kilobytes = peakKilobytes(campFiles[peak.camp], peak.method);
}

void printPeakMemory() {
    for (const Peak& peak : peaks) {
        const std::string what =
            peak.method ? std::string("checking and sorting with ") + peak.method : "checking";
        std::printf("\nPeak memory of mulvo-sort %s %s: %.1f MB (target: under %s)\n",
                    what.c_str(), figures[peak.camp].camp.c_str(), peak.kilobytes / 1024.0,
                    peak.target);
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
        campFiles.push_back(writeBenchCamp(kCamps[i], i));
        CampFigures camp;
        camp.camp = campTitle(kCamps[i]);
        figures.push_back(camp);
        registerCamp(i);
    }

    measurePeakMemory();
    // 102,040 participants: 100,000 campers and the generator's 2% adults.
    registerWorkbookBenchmark({102040, 1000, 0, 5}, tempFolder);
    // A 10,000-row requests grid's section of the check: the target is 0.1 s.
    registerRequestsCheckBenchmark({100000, 1000, 0, 3, false, 9996, 2}, tempFolder);
    // Together and apart pairs: the best assignment's integer program.
    registerPairsBenchmarks(tempFolder, exportFolder);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printFiguresTable(figures);
    printRatiosTable(figures);
    printPeakMemory();
    printPairsTable();
    std::filesystem::remove_all(tempFolder);
    return 0;
}
