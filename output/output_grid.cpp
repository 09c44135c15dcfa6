#include "output/output_grid.h"

#include <string>

#include "output/atomic_file.h"

namespace {

const char* const kHeader =
    "Name,Gender,Grade,Church,Bible Study,Choice 1,Choice 2,Choice 3,Choice 4,Choice 5,"
    "Track A,Track B,Happy Number";

// Cells go out as the records hold them: the loaders split at commas, so a
// cell holds none, and the organiser's spreadsheet reads the row back as is.
void appendCell(std::string& grid, const std::string& cell) {
    grid += cell;
    grid += ',';
}

void appendRow(std::string& grid, const camper& c) {
    grid += '\n';
    for (const std::string& cell :
         {c.name(), c.getGender(), c.getGrade(), c.getChurch(), c.getBibleStudy()}) {
        appendCell(grid, cell);
    }
    for (int position = 1; position <= camper::kChoices; ++position) {
        appendCell(grid, c.choiceAt(position));
    }
    appendCell(grid, c.currentTrackA());
    appendCell(grid, c.currentTrackB());
    grid += std::to_string(c.happyPoints());
}

// Rows are preceded, not followed, by a line end: the grid ends on its last
// row.
std::string gridText(const CampTables& tables) {
    std::string grid = kHeader;
    for (int c = 1; c <= tables.numberOfCampers; ++c) appendRow(grid, tables.campers[c]);
    for (int a = 1; a <= tables.numberOfAdults; ++a) appendRow(grid, tables.adults[a]);
    return grid;
}

}  // namespace

bool writeCampersToFile(const CampTables& tables, const std::string& outputFile,
                        std::ostream& window) {
    bool written = writeFileAtomically(outputFile, gridText(tables));
    window << (written ? "\nDone writing.\n"
                       : "\nOh snap! Couldn't write the output grid file. Fail.\n");
    return written;
}
