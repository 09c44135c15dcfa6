#include "input/census.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "input/adult_marker.h"
#include "input/canceled_mark.h"
#include "input/grid_reader.h"

namespace {

// The census goes by lines: every line after the header is one row, an
// empty line included.
template <typename CountRow>
void countRows(const GridText& grid, CountRow countRow) {
    GridReader reader(grid);
    std::string_view line;
    reader.skipLine();  // the header row: its titles are the organiser's own
    while (reader.readLine(line)) countRow(line);
}

// The third cell of a line, found by removing the text up to a comma twice;
// a removal that finds no comma removes nothing, so a line without commas
// is taken whole and in a line with one comma the second cell stands in.
std::string_view gradeCellOf(std::string_view line) {
    std::size_t start = 0;
    for (int removal = 0; removal < 2; ++removal) {
        std::size_t comma = line.find(',', start);
        if (comma != std::string_view::npos) start = comma + 1;
    }
    std::size_t end = line.find(',', start);
    return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

void countParticipants(const GridText& grid, CampTables& tables) {
    countRows(grid, [&](std::string_view line) {
        if (isAdultMarker(gradeCellOf(line))) {
            ++tables.numberOfAdults;
        } else {
            ++tables.numberOfCampers;
        }
    });
}

void countTrackGrid(const GridText& grid, int& open, int& canceled) {
    countRows(grid, [&](std::string_view line) {
        if (holdsCanceledMark(nameCellOf(line))) {
            ++canceled;
        } else {
            ++open;
        }
    });
}

// In place of the grid's census when it cannot be counted. A grid too
// large to hold is named in the same order as one that could not be opened.
bool reportUnusable(const GridText& grid, const char* file, std::ostream& window) {
    if (!grid.opened) {
        window << "Oh snap! Couldn't find the " << file << ". Fail.\n";
        return true;
    }
    if (grid.tooLarge) {
        window << "Oh snap! The " << file << " is larger than 1 GB. Fail.\n";
        return true;
    }
    return false;
}

}  // namespace

int countStuff(const CampGrids& grids, CampTables& tables, std::ostream& window) {
    tables.numberOfTrackA = tables.numberOfTrackB = 0;
    tables.numberOfCanceledTrackA = tables.numberOfCanceledTrackB = 0;
    tables.numberOfCampers = tables.numberOfAdults = 0;
    int unusable = 0;

    if (reportUnusable(grids.participants, "campers file", window)) {
        ++unusable;
    } else {
        countParticipants(grids.participants, tables);
    }
    if (reportUnusable(grids.trackA, "track A file", window)) {
        ++unusable;
    } else {
        countTrackGrid(grids.trackA, tables.numberOfTrackA, tables.numberOfCanceledTrackA);
    }
    if (reportUnusable(grids.trackB, "track B file", window)) {
        ++unusable;
    } else {
        countTrackGrid(grids.trackB, tables.numberOfTrackB, tables.numberOfCanceledTrackB);
    }
    // A requests grid that was picked must be read: a check without it would
    // pass for requests it never saw.
    if (grids.hasRequests && reportUnusable(grids.requests, "requests file", window)) ++unusable;
    return unusable;
}

namespace {

// A participant record ends ten cells at their commas, a track record two.
constexpr std::int64_t kParticipantRecordCommas = 10;
constexpr std::int64_t kTrackRecordCommas = 2;

int recordsIn(const GridText& grid, std::int64_t recordCommas) {
    const std::string_view text = grid.text();
    const std::int64_t commas = std::count(text.begin(), text.end(), ',');
    const std::int64_t records = commas / recordCommas + 1;
    return static_cast<int>(std::min<std::int64_t>(records, std::numeric_limits<int>::max()));
}

void fitCount(int& count, int records) { count = std::min(count, records); }

}  // namespace

void fitCountsToRecords(const CampGrids& grids, CampTables& tables) {
    const int participants = recordsIn(grids.participants, kParticipantRecordCommas);
    fitCount(tables.numberOfCampers, participants);
    fitCount(tables.numberOfAdults, participants);
    const int trackA = recordsIn(grids.trackA, kTrackRecordCommas);
    fitCount(tables.numberOfTrackA, trackA);
    fitCount(tables.numberOfCanceledTrackA, trackA);
    const int trackB = recordsIn(grids.trackB, kTrackRecordCommas);
    fitCount(tables.numberOfTrackB, trackB);
    fitCount(tables.numberOfCanceledTrackB, trackB);
}
