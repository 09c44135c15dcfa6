#include "input/census.h"

#include <string>

#include "input/adult_marker.h"
#include "input/canceled_mark.h"
#include "input/grid_reader.h"
#include "model/run_state.h"

namespace {

// The census goes by lines: every line after the header is one row, an
// empty line included.
template <typename CountRow>
bool countRows(const std::string& path, CountRow countRow) {
    GridReader grid(path);
    if (!grid.isOpen()) return false;
    std::string line;
    grid.skipLine();  // the header row: its titles are the organiser's own
    while (grid.readLine(line)) countRow(line);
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

void countParticipant(const std::string& line) {
    if (isAdultMarker(gradeCellOf(line))) {
        ++numberOfAdults;
    } else {
        ++numberOfCampers;
    }
}

bool countTrackGrid(const std::string& path, int& open, int& canceled) {
    return countRows(path, [&](const std::string& line) {
        if (holdsCanceledMark(nameCellOf(line))) {
            ++canceled;
        } else {
            ++open;
        }
    });
}

}  // namespace

int countStuff() {
    numberOfTrackA = numberOfTrackB = 0;
    numberOfCanceledTrackA = numberOfCanceledTrackB = 0;
    numberOfCampers = numberOfAdults = 0;
    int missing = 0;

    if (!countRows(participantFile, countParticipant)) {
        window << "Oh snap! Couldn't find the campers file. Fail.\n";
        ++missing;
    }
    if (!countTrackGrid(trackAfile, numberOfTrackA, numberOfCanceledTrackA)) {
        window << "Oh snap! Couldn't find the track A file. Fail.\n";
        ++missing;
    }
    if (!countTrackGrid(trackBfile, numberOfTrackB, numberOfCanceledTrackB)) {
        window << "Oh snap! Couldn't find the track B file. Fail.\n";
        ++missing;
    }
    return missing;
}
