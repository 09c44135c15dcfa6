#include "output/output_grid.h"

#include <string>

#include "model/run_state.h"
#include "output/atomic_file.h"

namespace {

const char* const kHeader =
    "Name,Gender,Grade,Church,Bible Study,Choice 1,Choice 2,Choice 3,Choice 4,Choice 5,"
    "Track A,Track B,Happy Number";

// Cells go out as the records hold them: the loaders split at commas, so a
// cell holds none, and the organiser's spreadsheet reads the row back as is.
void appendRow(std::string& grid, camper& c) {
    const std::string cells[] = {c.name(),        c.getGender(),     c.getGrade(),
                                 c.getChurch(),   c.getBibleStudy(), c.getC1(),
                                 c.getC2(),       c.getC3(),         c.getC4(),
                                 c.getC5(),       c.currentTrackA(), c.currentTrackB()};
    grid += '\n';
    for (const std::string& cell : cells) {
        grid += cell;
        grid += ',';
    }
    grid += std::to_string(c.happyPoints());
}

// Rows are preceded, not followed, by a line end: the grid ends on its last
// row.
std::string gridText(camper* campers, camper* adults) {
    std::string grid = kHeader;
    for (int c = 1; c <= numberOfCampers; ++c) appendRow(grid, campers[c]);
    for (int a = 1; a <= numberOfAdults; ++a) appendRow(grid, adults[a]);
    return grid;
}

}  // namespace

bool writeCampersToFile(camper* campers, camper* adults) {
    bool written = writeFileAtomically(outputFile, gridText(campers, adults)).written;
    window << (written ? "\nDone writing.\n"
                       : "\nOh snap! Couldn't write the output grid file. Fail.\n");
    return written;
}
