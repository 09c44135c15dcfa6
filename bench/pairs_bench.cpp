/*
 * Times the best-total sort on generated camps with together and apart pairs, and can set the cbc
 * command's time on the same camps beside it. Registration writes each camp's grids, fills files
 * and figures in step with kPairsCamps and, given an export folder, runs cbc at once. The
 * registered benchmarks later add their times into figures by index, and the printer divides those
 * sums by the run count. Registration therefore comes first, then the benchmark runs, then the
 * table.
 */
#include "pairs_bench.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "camp_generator.h"
#include "output/atomic_file.h"
#include "pairs_requests.h"
#include "run/engine.h"
#include "solve/camp_options.h"
#include "solve/camp_solution.h"
#include "solve/request_solve.h"
#include "spawned_process.h"

namespace {

struct PairsCamp {
    CampShape shape;
    int together;
    int apart;
    int iterations;
};

// The targets: 2,000 campers on 40 tracks with 600 together and 100 apart
// pairs proven within 2 s; 10,000 on 200 with 3,000 together pairs within
// 10 s and half the time the cbc command takes on the whole program.
const std::vector<PairsCamp> kPairsCamps = {
    {{2040, 40, 0, 11}, 600, 100, 5},
    {{10200, 200, 0, 12}, 3000, 0, 3},
    {{10200, 200, 0, 13}, 3000, 0, 3},
};

// The sort figures are sums over runs, while the cbc figures come from a single run made at
// registration. cbcSeconds is filled in even when cbc fails, so cbcSolved has to be tested before
// any cbc figure is used.
struct PairsFigures {
    std::string camp;
    int runs = 0;
    double sortSeconds = 0;  // summed
    double sortUserSeconds = 0;
    std::string summary;  // the report's best-assignment line
    bool cbcSolved = false;
    double cbcSeconds = 0;
    double cbcUserSeconds = 0;
    long long cbcObjective = 0;
};

// files[i] and figures[i] both belong to kPairsCamps[i]. The benchmarks keep the index and not a
// reference, because a later push_back may move the elements.
std::vector<CampFiles> files;
std::vector<PairsFigures> figures;

double userSeconds(const rusage& usage) {
    return static_cast<double>(usage.ru_utime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec) / 1e6;
}

// User time of the whole process so far, summed over its threads, so only the difference of two
// readings measures a piece of work. With several threads busy that difference can exceed the wall
// time.
double ownUserSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return userSeconds(usage);
}

std::string summaryOf(const std::string& report) {
    const std::size_t start = report.find("\xE2\x80\xA2 Best total");
    if (start == std::string::npos) return "";
    // The bullet takes three bytes in UTF-8, so start + 4 skips it and the space, and the result
    // begins with "Best total". If no newline follows, the count is huge and substr stops at the
    // end of the report.
    return report.substr(start + 4, report.find('\n', start) - start - 4);
}

void prepareRun(RunState& run, const CampFiles& camp, const std::string& output) {
    run.trackAfile = camp.trackA;
    run.trackBfile = camp.trackB;
    run.participantFile = camp.participants;
    run.requestsFile = camp.requests;
    run.outputFile = output;
    run.method = SortMethod::BestTotal;
}

void sortPairsCamp(benchmark::State& state, std::size_t index, const std::string& output) {
    PairsFigures& measured = figures[index];
    for (auto _ : state) {
        // A fresh RunState for each iteration, so no run starts with tables or report text left by
        // the one before.
        RunState run;
        prepareRun(run, files[index], output);
        if (checkRun(run, [](bool) {}, [] {}) != CheckOutcome::Passed) {
            state.SkipWithError("the generated camp does not pass the check");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const double startUser = ownUserSeconds();
        if (sortRun(run, [](bool) {}, [] {}) != SortOutcome::Written) {
            state.SkipWithError("the output grid could not be written");
            return;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // This time is the one reported, as the benchmark is registered with UseManualTime; the
        // check above stays out of it.
        state.SetIterationTime(seconds);
        ++measured.runs;
        measured.sortSeconds += seconds;
        measured.sortUserSeconds += ownUserSeconds() - startUser;
        // Overwritten each time, so the table shows the last run's line beside the mean times.
        measured.summary = summaryOf(run.window.str());
    }
}

// cbc's "Objective value:" line, or false.
bool objectiveOfLog(const std::string& logPath, double& objective) {
    std::ifstream in(logPath);
    static const std::string kLabel = "Objective value:";
    for (std::string line; std::getline(in, line);) {
        // The label must open the line. A line shorter than the label compares unequal, so it is
        // passed over without a length test.
        if (line.compare(0, kLabel.size(), kLabel) != 0) continue;
        objective = std::atof(line.c_str() + kLabel.size());
        return true;
    }
    return false;
}

// Each early return leaves cbcSolved false, and the table then prints the camp without its cbc
// part.
void exportAndTimeCbc(std::size_t index, const std::string& folder) {
    RunState run;
    prepareRun(run, files[index], "");
    if (checkRun(run, [](bool) {}, [] {}) != CheckOutcome::Passed) return;
    const CampOptions camp = extractCampOptions(run.tables, SortMethod::BestTotal);
    const RequestProgramText program = requestProgramText(camp, solveCamp(camp));
    const std::string name = "pairs_" + std::to_string(index);
    const std::string lpPath = folder + "/" + name + ".lp";
    if (!writeFileAtomically(lpPath, program.lp).written) return;
    const std::string log = folder + "/" + name + ".cbc.log";
    const auto start = std::chrono::steady_clock::now();
    // Zeroed because a cbc that cannot be started leaves it untouched; the user time then reads 0.
    rusage usage{};
    const bool ran = runToCompletion({"cbc", lpPath, "solve"}, log, &usage);
    PairsFigures& measured = figures[index];
    measured.cbcSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    measured.cbcUserSeconds = userSeconds(usage);
    double objective = 0;
    if (!ran || !objectiveOfLog(log, objective)) return;
    measured.cbcSolved = true;
    // The log gives a decimal number, so it is rounded: 1199.9999 becomes 1200, where a plain cast
    // would give 1199.
    measured.cbcObjective = std::llround(objective + program.constant);
}

// The seed keeps apart the names of camps with equal size and pair counts, such as the last two in
// kPairsCamps.
std::string campName(const PairsCamp& camp) {
    return std::to_string(camp.shape.participants) + "x" + std::to_string(camp.shape.tracksPerSlot) +
           "_seed" + std::to_string(camp.shape.seed) + "_together" + std::to_string(camp.together) +
           "_apart" + std::to_string(camp.apart);
}

}  // namespace

void registerPairsBenchmarks(const std::string& folder, const std::string& exportFolder) {
    const std::string output = folder + "/pairs_output.csv";
    for (std::size_t i = 0; i < kPairsCamps.size(); ++i) {
        const PairsCamp& camp = kPairsCamps[i];
        const std::string campFolder = folder + "/pairs" + std::to_string(i);
        // Makes one level only: folder itself must exist, or this throws. A directory left by an
        // earlier run is no error.
        std::filesystem::create_directory(campFolder);
        CampFiles written = writeCamp(camp.shape, campFolder);
        // Set before the copy goes into files, so both the sort and the cbc export read the pairs
        // grid.
        written.requests = writePairsRequests(written, camp.together, camp.apart, camp.shape.seed);
        files.push_back(written);
        PairsFigures measured;
        measured.camp = campName(camp);
        figures.push_back(measured);
        // Must follow the push_back calls above, since the export reads files[i] and writes
        // figures[i].
        if (!exportFolder.empty()) exportAndTimeCbc(i, exportFolder);
        // The lambda runs after this function has returned, so it holds its own copies of i and
        // output.
        benchmark::RegisterBenchmark(("pairs/" + campName(camp)).c_str(),
                                     [i, output](benchmark::State& state) {
                                         sortPairsCamp(state, i, output);
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(camp.iterations);
    }
}

void printPairsTable() {
    std::printf("\nThe best assignment with together and apart pairs: the sort run's mean "
                "seconds (wall, user),\nits report line, and the cbc command on the whole "
                "program (--export-lp; user seconds, objective).\n\n");
    for (const PairsFigures& f : figures) {
        // No finished run, for instance when a filter left the benchmark out; skipping it also
        // avoids a division by zero below.
        if (f.runs == 0) continue;
        std::printf("%s: best %.3f s (user %.3f s); %s", f.camp.c_str(), f.sortSeconds / f.runs,
                    f.sortUserSeconds / f.runs, f.summary.c_str());
        // The ratio is the sort's mean user time over cbc's: 1.5 s against 3.0 s prints 0.50, and
        // less than 1 means the sort used less.
        if (f.cbcSolved) {
            std::printf("; cbc %.3f s (user %.3f s), objective %lld, ratio %.2f", f.cbcSeconds,
                        f.cbcUserSeconds, f.cbcObjective,
                        f.sortUserSeconds / f.runs / f.cbcUserSeconds);
        }
        std::printf("\n");
    }
    std::fflush(stdout);
}
