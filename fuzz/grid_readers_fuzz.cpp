// Feeds arbitrary bytes to the grid readers as the three grids and checks
// what the check run relies on afterwards; then runs the whole check run on
// them and, when it passes, both sort runs (the sort rounds and the best
// assignment), each up to its written output grid. The input holds the
// participant grid, the Track A grid and the Track B grid separated by 0x1E
// bytes; a grid left out repeats the one before it. A fourth part, after a
// third 0x1E, is a requests grid for the runs.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "check/grid_diagnostics.h"
#include "input/camp_grids.h"
#include "input/canceled_mark.h"
#include "input/census.h"
#include "input/cleanup.h"
#include "input/participant_loader.h"
#include "input/track_loader.h"
#include "model/report_marks.h"
#include "run/engine.h"

namespace {

std::vector<std::string> splitGrids(const std::string& input) {
    std::vector<std::string> grids;
    std::size_t start = 0;
    while (grids.size() < 3) {
        std::size_t separator = input.find('\x1e', start);
        if (separator == std::string::npos) break;
        grids.push_back(input.substr(start, separator - start));
        start = separator + 1;
    }
    grids.push_back(input.substr(start));
    while (grids.size() < 3) grids.push_back(grids.back());
    return grids;
}

void require(bool holds) {
    if (!holds) __builtin_trap();
}

template <typename Record>
bool lastIsReal(const Record* table, int count) {
    return count == 0 || table[count].name().find_first_not_of('\n') != std::string_view::npos;
}

bool endsWithoutBlank(std::string_view text) { return text.empty() || text.back() != ' '; }

// What the readers left, for comparing a grid with its CR LF twin.
std::string snapshot(const CampTables& t, const std::stringstream& window) {
    std::string all = std::to_string(t.numberOfCampers) + "," + std::to_string(t.numberOfAdults) +
                      "," + std::to_string(t.numberOfTrackA) + "," +
                      std::to_string(t.numberOfTrackB) + "," +
                      std::to_string(t.numberOfCanceledTrackA) + "," +
                      std::to_string(t.numberOfCanceledTrackB) + "|";
    for (int i = 1; i <= t.numberOfCampers; ++i) {
        all.append(t.campers[i].name()).append(t.campers[i].getC1()) += "|";
    }
    for (int i = 1; i <= t.numberOfAdults; ++i) all.append(t.adults[i].name()) += "|";
    for (int i = 1; i <= t.numberOfTrackA; ++i) all += t.trackAs[i].name() + "|";
    for (int i = 1; i <= t.numberOfCanceledTrackB; ++i) {
        all += t.canceledTrackBs[i].name() + std::to_string(t.canceledTrackBs[i].max()) + "|";
    }
    return all + window.str();
}

// The three grids as bytes in memory, through every reading stage of a
// check run, their blank ends kept: the check run cuts those off first,
// and every stage must bear them all the same.
std::string readGrids(const std::vector<std::string>& bytes) {
    const CampGrids grids = readCampGrids(GridSource::fromBytes(bytes[0]),
                                          GridSource::fromBytes(bytes[1]),
                                          GridSource::fromBytes(bytes[2]));
    CampTables t;
    std::stringstream window;
    require(countStuff(grids, t, window) == 0);
    const int gridsWithFindings = diagnoseGrids(grids, window);
    require(gridsWithFindings >= 0 && gridsWithFindings <= 3);
    const int campersCounted = t.numberOfCampers, adultsCounted = t.numberOfAdults;
    const int canceledACounted = t.numberOfCanceledTrackA;
    const int canceledBCounted = t.numberOfCanceledTrackB;
    t.createTables();
    loadCampers(grids.participants, t, window);
    loadTracks(grids.trackA, grids.trackB, t, window);
    require(t.numberOfCampers == campersCounted);
    require(t.numberOfAdults >= 0 && t.numberOfAdults <= adultsCounted);
    require(t.numberOfCanceledTrackA >= 0 && t.numberOfCanceledTrackA <= canceledACounted);
    require(t.numberOfCanceledTrackB >= 0 && t.numberOfCanceledTrackB <= canceledBCounted);
    for (int i = 1; i <= t.numberOfCanceledTrackA; ++i) {
        require(holdsCanceledMark(t.canceledTrackAs[i].name()));
    }

    deleteTrailingSpacesAndAsterisks(t);
    endingBlanks(t);
    require(lastIsReal(t.trackAs.get(), t.numberOfTrackA) &&
            lastIsReal(t.trackBs.get(), t.numberOfTrackB));
    require(lastIsReal(t.campers.get(), t.numberOfCampers) &&
            lastIsReal(t.adults.get(), t.numberOfAdults));
    for (int i = 1; i <= t.numberOfCampers; ++i) {
        require(endsWithoutBlank(t.campers[i].getC1()) && endsWithoutBlank(t.campers[i].getC5()));
        require(t.campers[i].currentTrackA() == t.campers[i].getC1());
    }
    for (int i = 1; i <= t.numberOfTrackA; ++i) require(endsWithoutBlank(t.trackAs[i].name()));

    int blankGrids = anyLinesBlank(t, window);
    require(blankGrids >= 0 && blankGrids <= 3);
    return snapshot(t, window);
}

std::string withCrOnly(std::string grid) {
    std::replace(grid.begin(), grid.end(), '\n', '\r');
    return grid;
}

bool allText(const std::vector<std::string>& grids) {
    return std::all_of(grids.begin(), grids.end(), [](const std::string& grid) {
        return readGridFile(grid, kTrackRowCells).kind == GridFileKind::text;
    });
}

std::string withCrLf(const std::string& grid) {
    std::string twin;
    for (char c : grid) {
        if (c == '\n') twin += '\r';
        twin += c;
    }
    return twin;
}

bool endsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// A folder of the fuzzer's own for the output grids, removed at exit.
class OutputFolder {
public:
    OutputFolder() {
        path = (std::filesystem::temp_directory_path() / "mulvo-fuzz-XXXXXX").string();
        require(::mkdtemp(path.data()) != nullptr);
    }
    ~OutputFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

const std::string& outputFolder() {
    static OutputFolder folder;
    return folder.path;
}

// The check run's outcome and report text, as the pane would show them.
// The run state of a check of these grids, the requests grid included.
void chooseGrids(RunState& state, const std::vector<std::string>& bytes) {
    state.participantFile = GridSource::fromBytes(bytes[0]);
    state.trackAfile = GridSource::fromBytes(bytes[1]);
    state.trackBfile = GridSource::fromBytes(bytes[2]);
    if (bytes.size() > 3) state.requestsFile = GridSource::fromBytes(bytes[3]);
}

std::string checkReport(const std::vector<std::string>& bytes) {
    RunState state;
    chooseGrids(state, bytes);
    FlushFn flush = [&state](bool replace) { flushReport(state, replace); };
    CheckOutcome outcome = checkRun(state, flush, [] {});
    return std::to_string(static_cast<int>(outcome)) + state.terminalOutput;
}

bool isCrOnly(const std::string& grid) {
    return grid.find('\r') != std::string::npos && grid.find('\n') == std::string::npos;
}

// Empty lines and comma-only rows after a text grid's last line change no
// byte of the report. (A grid ending in a lone CR would make a CR LF of it,
// and the LFs would end a classic Mac save's CR line ends.)
void requireBlankEndsChangeNothing(const std::vector<std::string>& bytes) {
    if (!allText(bytes) || std::any_of(bytes.begin(), bytes.end(), isCrOnly)) return;
    std::vector<std::string> ended = bytes;
    for (std::string& grid : ended) {
        if (!grid.empty() && grid.back() == '\r') return;
        grid += "\n\n,,,\r\n,,,,,,,,,,,,\n\n";
    }
    require(checkReport(ended) == checkReport(bytes));
}

// The check run as a button click starts it, then a sort with each method
// on grids that pass: every run ends as the report says, and a passing
// camp's output grid is written.
void runCamp(const std::vector<std::string>& bytes) {
    for (SortMethod method :
         {SortMethod::StandardRounds, SortMethod::BestTotal, SortMethod::Fairest}) {
        RunState state;
        chooseGrids(state, bytes);
        state.outputFile = outputFolder() + "/sorted.csv";
        state.method = method;
        FlushFn flush = [&state](bool replace) { flushReport(state, replace); };
        BellFn bell = [] {};
        CheckOutcome checked = checkRun(state, flush, bell);
        require(checked != CheckOutcome::Aborted && checked != CheckOutcome::CensusFailed);
        require(state.checkSuccess() == (checked == CheckOutcome::Passed));
        if (!state.checkSuccess()) return;
        require(sortRun(state, flush, bell) == SortOutcome::Written);
        require(!state.checkSuccess() && endsWith(state.terminalOutput, kClosingLine));
        require(std::filesystem::file_size(state.outputFile) > 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> grids = splitGrids(input);
    const std::string read = readGrids(grids);
    // Saved on Windows or on a classic Mac, the same text grids must read
    // the same (a workbook's bytes are no lines to rewrite).
    if (input.find('\r') == std::string::npos && allText(grids)) {
        require(readGrids({withCrLf(grids[0]), withCrLf(grids[1]), withCrLf(grids[2])}) == read);
        require(readGrids({withCrOnly(grids[0]), withCrOnly(grids[1]), withCrOnly(grids[2])}) ==
                read);
    }
    requireBlankEndsChangeNothing(grids);
    runCamp(grids);
    return 0;
}
