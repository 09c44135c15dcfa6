#include "input/census.h"

#include <string>

#include "input/adult_marker.h"
#include "input/canceled_mark.h"
#include "input/grid_reader.h"

namespace {

// The census goes by lines: every line after the header is one row, an
// empty line included.
template <typename CountRow>
bool countRows(const GridText& grid, CountRow countRow) {
    if (!grid.opened) return false;
    GridReader reader(grid);
    std::string line;
    reader.skipLine();  // the header row: its titles are the organiser's own
    while (reader.readLine(line)) countRow(line);
    return true;
}

// The third cell of a line, found by removing the text up to a comma twice;
// a removal that finds no comma removes nothing, so a line without commas
// is taken whole and in a line with one comma the second cell stands in.
std::string gradeCellOf(const std::string& line) {
    std::size_t start = 0;
    for (int removal = 0; removal < 2; ++removal) {
        std::size_t comma = line.find(',', start);
        if (comma != std::string::npos) start = comma + 1;
    }
    std::size_t end = line.find(',', start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool countParticipants(const GridText& grid, CampTables& tables) {
    return countRows(grid, [&](const std::string& line) {
        if (isAdultMarker(gradeCellOf(line))) {
            ++tables.numberOfAdults;
        } else {
            ++tables.numberOfCampers;
        }
    });
}

bool countTrackGrid(const GridText& grid, int& open, int& canceled) {
    return countRows(grid, [&](const std::string& line) {
        if (holdsCanceledMark(nameCellOf(line))) {
            ++canceled;
        } else {
            ++open;
        }
    });
}

}  // namespace

int countStuff(const CampGrids& grids, CampTables& tables, std::ostream& window) {
    tables.numberOfTrackA = tables.numberOfTrackB = 0;
    tables.numberOfCanceledTrackA = tables.numberOfCanceledTrackB = 0;
    tables.numberOfCampers = tables.numberOfAdults = 0;
    int missing = 0;

    if (!countParticipants(grids.participants, tables)) {
        window << "Oh snap! Couldn't find the campers file. Fail.\n";
        ++missing;
    }
    if (!countTrackGrid(grids.trackA, tables.numberOfTrackA, tables.numberOfCanceledTrackA)) {
        window << "Oh snap! Couldn't find the track A file. Fail.\n";
        ++missing;
    }
    if (!countTrackGrid(grids.trackB, tables.numberOfTrackB, tables.numberOfCanceledTrackB)) {
        window << "Oh snap! Couldn't find the track B file. Fail.\n";
        ++missing;
    }
    return missing;
}
