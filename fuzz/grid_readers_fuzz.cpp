// Feeds arbitrary bytes to the grid readers as the three grids and checks
// what the check run relies on afterwards. The input holds the participant
// grid, the Track A grid and the Track B grid separated by 0x1E bytes; a
// grid left out repeats the one before it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "check/grid_diagnostics.h"
#include "input/census.h"
#include "input/cleanup.h"
#include "input/participant_loader.h"
#include "input/track_loader.h"
#include "model/run_state.h"

namespace {

// One folder for the whole fuzzing run, removed when it ends; in memory
// where the system offers it, since every run writes six files.
std::filesystem::path scratchParent() {
    std::error_code ignored;
    if (std::filesystem::is_directory("/dev/shm", ignored)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

struct ScratchFolder {
    std::string path;
    ScratchFolder() {
        std::string pattern = (scratchParent() / "mulvo-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

const std::string& scratch() {
    static ScratchFolder folder;
    return folder.path;
}

std::string writeGrid(const std::string& name, const std::string& bytes) {
    std::string path = scratch() + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::vector<std::string> splitGrids(const std::string& input) {
    std::vector<std::string> grids;
    std::size_t start = 0;
    while (grids.size() < 2) {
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
bool lastIsReal(Record* table, int count) {
    return count == 0 || table[count].name().find_first_not_of('\n') != std::string::npos;
}

bool endsWithoutBlank(const std::string& text) { return text.empty() || text.back() != ' '; }

// What the readers left, for comparing a grid with its CR LF twin.
std::string snapshot() {
    std::string all = std::to_string(numberOfCampers) + "," + std::to_string(numberOfAdults) +
                      "," + std::to_string(numberOfTrackA) + "," + std::to_string(numberOfTrackB) +
                      "," + std::to_string(numberOfCanceledTrackA) + "," +
                      std::to_string(numberOfCanceledTrackB) + "|";
    for (int i = 1; i <= numberOfCampers; ++i) all += campers[i].name() + campers[i].getC1() + "|";
    for (int i = 1; i <= numberOfAdults; ++i) all += adults[i].name() + "|";
    for (int i = 1; i <= numberOfTrackA; ++i) all += trackAs[i].name() + "|";
    for (int i = 1; i <= numberOfCanceledTrackB; ++i) {
        all += canceledTrackBs[i].name() + std::to_string(canceledTrackBs[i].max()) + "|";
    }
    return all + window.str();
}

std::string readGrids(const std::vector<std::string>& grids) {
    resetRunState();
    participantFile = writeGrid("participants.csv", grids[0]);
    trackAfile = writeGrid("track_a.csv", grids[1]);
    trackBfile = writeGrid("track_b.csv", grids[2]);
    require(countStuff() == 0);
    const int gridsWithFindings = diagnoseGrids();
    require(gridsWithFindings >= 0 && gridsWithFindings <= 3);
    const int campersCounted = numberOfCampers, adultsCounted = numberOfAdults;
    const int canceledACounted = numberOfCanceledTrackA;
    const int canceledBCounted = numberOfCanceledTrackB;
    createTables();
    loadCampers(campers.get(), adults.get(), trackAs.get(), trackBs.get());
    loadTracks(campers.get(), trackAs.get(), trackBs.get(), canceledTrackAs.get(),
               canceledTrackBs.get());
    require(numberOfCampers == campersCounted);
    require(numberOfAdults >= 0 && numberOfAdults <= adultsCounted);
    require(numberOfCanceledTrackA >= 0 && numberOfCanceledTrackA <= canceledACounted);
    require(numberOfCanceledTrackB >= 0 && numberOfCanceledTrackB <= canceledBCounted);
    for (int i = 1; i <= numberOfCanceledTrackA; ++i) {
        require(canceledTrackAs[i].name().find(noRead) != std::string::npos);
    }

    deleteTrailingSpacesAndAsterisks(trackAs.get(), trackBs.get(), campers.get(),
                                     canceledTrackAs.get(), canceledTrackBs.get());
    endingBlanks(trackAs.get(), trackBs.get(), campers.get(), adults.get());
    require(lastIsReal(trackAs.get(), numberOfTrackA) && lastIsReal(trackBs.get(), numberOfTrackB));
    require(lastIsReal(campers.get(), numberOfCampers) && lastIsReal(adults.get(), numberOfAdults));
    for (int i = 1; i <= numberOfCampers; ++i) {
        require(endsWithoutBlank(campers[i].getC1()) && endsWithoutBlank(campers[i].getC5()));
        require(campers[i].currentTrackA() == campers[i].getC1());
    }
    for (int i = 1; i <= numberOfTrackA; ++i) require(endsWithoutBlank(trackAs[i].name()));

    int blankGrids = anyLinesBlank(campers.get(), trackAs.get(), trackBs.get());
    require(blankGrids >= 0 && blankGrids <= 3);
    return snapshot();
}

std::string withCrLf(const std::string& grid) {
    std::string twin;
    for (char c : grid) {
        if (c == '\n') twin += '\r';
        twin += c;
    }
    return twin;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> grids = splitGrids(input);
    const std::string read = readGrids(grids);
    // Saved on Windows, the same grids must read the same.
    if (input.find('\r') == std::string::npos) {
        require(readGrids({withCrLf(grids[0]), withCrLf(grids[1]), withCrLf(grids[2])}) == read);
    }
    resetRunState();
    return 0;
}
