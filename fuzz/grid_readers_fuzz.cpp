// Feeds arbitrary bytes to the grid readers as the three grids and checks
// what the check run relies on afterwards. The input holds the participant
// grid, the Track A grid and the Track B grid separated by 0x1E bytes; a
// grid left out repeats the one before it.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "check/grid_diagnostics.h"
#include "input/camp_grids.h"
#include "input/canceled_mark.h"
#include "input/census.h"
#include "input/cleanup.h"
#include "input/participant_loader.h"
#include "input/track_loader.h"

namespace {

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
bool lastIsReal(const Record* table, int count) {
    return count == 0 || table[count].name().find_first_not_of('\n') != std::string::npos;
}

bool endsWithoutBlank(const std::string& text) { return text.empty() || text.back() != ' '; }

// What the readers left, for comparing a grid with its CR LF twin.
std::string snapshot(const CampTables& t, const std::stringstream& window) {
    std::string all = std::to_string(t.numberOfCampers) + "," + std::to_string(t.numberOfAdults) +
                      "," + std::to_string(t.numberOfTrackA) + "," +
                      std::to_string(t.numberOfTrackB) + "," +
                      std::to_string(t.numberOfCanceledTrackA) + "," +
                      std::to_string(t.numberOfCanceledTrackB) + "|";
    for (int i = 1; i <= t.numberOfCampers; ++i) {
        all += t.campers[i].name() + t.campers[i].getC1() + "|";
    }
    for (int i = 1; i <= t.numberOfAdults; ++i) all += t.adults[i].name() + "|";
    for (int i = 1; i <= t.numberOfTrackA; ++i) all += t.trackAs[i].name() + "|";
    for (int i = 1; i <= t.numberOfCanceledTrackB; ++i) {
        all += t.canceledTrackBs[i].name() + std::to_string(t.canceledTrackBs[i].max()) + "|";
    }
    return all + window.str();
}

// The three grids as bytes in memory, through every reading stage of a
// check run.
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
    return 0;
}
