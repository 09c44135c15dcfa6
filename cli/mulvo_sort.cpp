// mulvo-sort: checks and sorts a camp from the command line with the very
// same runs as the desktop program's two buttons.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "run/engine.h"

// The project's version, set by the build, so that the package, the manual
// page and the window say the same.
#ifndef MULVO_VERSION
#error "MULVO_VERSION is set by the build"
#endif

namespace {

enum ExitStatus { kPassed = 0, kCheckFailed = 1, kUsage = 2, kWriteFailed = 3 };

const char* kExitStatuses =
    "Exit status:\n"
    "  0  the check passed (and the output grid, when asked for, was written)\n"
    "  1  the check failed: a grid could not be opened or is larger than 1 GB,\n"
    "     a grid's rows would be misread, a grid holds an empty line, the data\n"
    "     check found errors, or memory ran out (the report says which)\n"
    "  2  usage error\n"
    "  3  the output grid was not written: it could not be, it is one of the\n"
    "     input grids, it is another user's link in a shared folder, another\n"
    "     run kept writing into its folder for more than 10 seconds, or memory\n"
    "     ran out (standard error says why)\n";

struct Options {
    std::string trackA, trackB, participants, requests, output;
    bool best = false;
    bool fairest = false;
    std::string requestWeight;  // as given; checked before the run
    int weight = kDefaultRequestWeight;
};

// A whole number from 0 to kMostRequestWeight, written in digits alone.
bool readWeight(const std::string& text, int& weight) {
    if (text.empty() || text.size() > 9) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    weight = std::stoi(text);
    return weight <= kMostRequestWeight;
}

// Prints what the report pane would show, flush by flush.
class PaneEcho {
public:
    explicit PaneEcho(RunState& state) : state_(state) {}

    void flush(bool replace) {
        std::string text = flushReport(state_, replace);
        std::fwrite(text.data(), 1, text.size(), stdout);
        // Out before the output grid, which may be written to this very
        // stream (--output /dev/stdout).
        std::fflush(stdout);
        if (!text.empty()) lastChar_ = text.back();
    }
    void finish() {
        if (lastChar_ != '\n') std::fputc('\n', stdout);
        std::fflush(stdout);
    }

private:
    RunState& state_;
    char lastChar_ = '\n';
};

int run(const Options& options) {
    RunState state;
    state.trackAfile = options.trackA;
    state.trackBfile = options.trackB;
    state.participantFile = options.participants;
    if (!options.requests.empty()) state.requestsFile = options.requests;
    state.outputFile = options.output;
    state.requestWeight = options.weight;
    state.method = options.best      ? SortMethod::BestTotal
                   : options.fairest ? SortMethod::Fairest
                                     : SortMethod::StandardRounds;

    PaneEcho echo(state);
    FlushFn flush = [&echo](bool replace) { echo.flush(replace); };
    BellFn noBell = [] {};

    int status = kPassed;
    if (checkRun(state, flush, noBell) != CheckOutcome::Passed) {
        status = kCheckFailed;
    } else if (!options.output.empty() &&
               sortRun(state, flush, noBell) != SortOutcome::Written) {
        status = kWriteFailed;
    }
    echo.finish();
    // The report says that a grid was not found; this says why.
    for (const FileProblem& grid : state.unreadGrids) {
        std::cerr << "mulvo-sort: " << cannotReadSentence(grid) << "\n";
    }
    if (state.unwrittenOutput) {
        std::cerr << "mulvo-sort: " << cannotWriteSentence(*state.unwrittenOutput) << "\n";
    }
    return status;
}

// Unknown arguments come before anything missing: a misspelt option is the
// reason the right one looks absent.
int usageError(const CLI::App& app, const CLI::ParseError& error) {
    if (app.remaining_size() > 0) {
        // The error lists its arguments from last to first.
        std::vector<std::string> unknown = app.remaining();
        std::reverse(unknown.begin(), unknown.end());
        app.exit(CLI::ExtrasError(app.get_name(), unknown));
    } else {
        app.exit(error);
    }
    return kUsage;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Checks the three grids of a camp, and its requests grid when given, exactly "
                 "as \"Check Data for Errors\" does, prints the report, and, when the check "
                 "passes and --output is given, sorts and writes the output grid as \"Sort and "
                 "Write to Output Grid Destination\" does.",
                 "mulvo-sort"};
    Options options;
    app.add_option("--track-a", options.trackA, "the Track A grid (CSV, .xlsx or .ods)")
        ->required()->type_name("FILE");
    app.add_option("--track-b", options.trackB, "the Track B grid (CSV, .xlsx or .ods)")
        ->required()->type_name("FILE");
    app.add_option("--participants", options.participants,
                   "the participant grid (CSV, .xlsx or .ods)")
        ->required()->type_name("FILE");
    app.add_option("--requests", options.requests,
                   "the requests grid (CSV, .xlsx or .ods): pins and only rules, kept by "
                   "both sort methods, and together and apart requests, which the best "
                   "assignment weighs")
        ->type_name("FILE");
    app.add_option("--output", options.output,
                   "sort after a passing check and write the output grid to FILE (a name "
                   "ending in .xlsx gets the results workbook: the grid, rosters and a summary)")
        ->type_name("FILE");
    app.add_flag("--best", options.best,
                 "sort with the best assignment (fewest unmet minimums, maximums and "
                 "choices, then the least total Happy Number) instead of the sort rounds; "
                 "needs --output");
    app.add_flag("--fairest", options.fairest,
                 "sort with the fairest assignment (fewest unmet minimums, maximums and "
                 "choices, then the fewest 5th choices, then the fewest 4th, 3rd and 2nd "
                 "choices, in that order) instead of the sort rounds; needs --output, not "
                 "with --best");
    app.add_option("--request-weight", options.requestWeight,
                   "what the best assignment weighs each together or apart pair kept in a "
                   "track time at, in places down a camper's list: a whole number from 0 (the "
                   "pairs are not weighed) to 20; 2 by default")
        ->type_name("N");
    app.set_version_flag("--version", "mulvo-sort " MULVO_VERSION);
    app.footer(kExitStatuses);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {  // --help, --version
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        return usageError(app, e);
    }
    if (options.output.empty() && app.count("--output") > 0) {
        std::cerr << "mulvo-sort: --output needs a file name\n";
        return kUsage;
    }
    if (options.requests.empty() && app.count("--requests") > 0) {
        std::cerr << "mulvo-sort: --requests needs a file name\n";
        return kUsage;
    }
    if (app.count("--request-weight") > 0 && !readWeight(options.requestWeight, options.weight)) {
        std::cerr << "mulvo-sort: --request-weight needs a whole number from 0 to 20\n";
        return kUsage;
    }
    // Two methods cannot both be the one the camp is sorted by.
    if (options.best && options.fairest) {
        std::cerr << "mulvo-sort: --best and --fairest cannot be given together\n";
        return kUsage;
    }
    // Without a destination there is no sort, so the method would silently
    // go unused.
    for (const char* method : {"--best", "--fairest"}) {
        if (app.count(method) > 0 && app.count("--output") == 0) {
            std::cerr << "mulvo-sort: " << method << " needs --output\n";
            return kUsage;
        }
    }
    return run(options);
}
