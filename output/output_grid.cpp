#include "output/output_grid.h"

#include <string>

#include "output/atomic_file.h"
#include "output/output_grid_row.h"

namespace {

std::string headerLine() {
    std::string line;
    for (const char* title : kOutputGridHeader) {
        if (!line.empty()) line += ',';
        line += title;
    }
    return line;
}

// Cells go out as the records hold them: the loaders split at commas, so a
// cell holds none, and the organiser's spreadsheet reads the row back as is.
void appendRow(std::string& grid, const camper& c) {
    grid += '\n';
    for (const std::string* cell : outputGridTextCells(c)) {
        grid += *cell;
        grid += ',';
    }
    grid += std::to_string(c.happyPoints());
}

// Rows are preceded, not followed, by a line end: the grid ends on its last
// row.
std::string gridText(const CampTables& tables) {
    std::string grid = headerLine();
    for (int c = 1; c <= tables.numberOfCampers; ++c) appendRow(grid, tables.campers[c]);
    for (int a = 1; a <= tables.numberOfAdults; ++a) appendRow(grid, tables.adults[a]);
    return grid;
}

}  // namespace

WriteStatus writeCampersToFile(const CampTables& tables, const std::string& outputFile,
                               std::ostream& window) {
    WriteStatus status = writeFileAtomically(outputFile, gridText(tables));
    reportOutputWritten(status.written, window);
    return status;
}

void reportOutputWritten(bool written, std::ostream& window) {
    window << (written ? "\nDone writing.\n"
                       : "\nOh snap! Couldn't write the output grid file. Fail.\n");
}
