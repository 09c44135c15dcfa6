#include "output/output_grid.h"

#include <cstring>
#include <string>
#include <string_view>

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

// The Happy Number's digits; it is small, but any int is written whole.
std::string_view happyDigits(const camper& c, char (&digits)[16]) {
    const int points = c.happyPoints();
    unsigned magnitude = points < 0 ? 0u - static_cast<unsigned>(points)
                                    : static_cast<unsigned>(points);
    char* at = digits + sizeof digits;
    do {
        *--at = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (points < 0) *--at = '-';
    return std::string_view(at, static_cast<std::size_t>(digits + sizeof digits - at));
}

// A row's bytes: a line end, then the cells as the records hold them. The
// loaders split at commas, so a cell holds none, and the organiser's
// spreadsheet reads the row back as is. Cells that still stand in the
// grid's bytes as they were read, one comma apart, go out in one piece.
template <typename PutFn>
void putRow(const camper& c, PutFn put) {
    put(std::string_view("\n"));
    const OutputGridTextCells cells = outputGridTextCells(c);
    const char* runStart = cells[0].data();
    const char* runEnd = runStart;  // past the run's last comma
    for (std::string_view cell : cells) {
        if (cell.data() != runEnd || cell.data()[cell.size()] != ',') {
            put(std::string_view(runStart, static_cast<std::size_t>(runEnd - runStart)));
            put(cell);
            put(std::string_view(","));
            runStart = runEnd = cell.data() + cell.size() + 1;
            continue;
        }
        runEnd = cell.data() + cell.size() + 1;
    }
    put(std::string_view(runStart, static_cast<std::size_t>(runEnd - runStart)));
    char digits[16];
    put(happyDigits(c, digits));
}

template <typename PutFn>
void putRows(const CampTables& tables, PutFn put) {
    for (int c = 1; c <= tables.numberOfCampers; ++c) putRow(tables.campers[c], put);
    for (int a = 1; a <= tables.numberOfAdults; ++a) putRow(tables.adults[a], put);
}

// Rows are preceded, not followed, by a line end: the grid ends on its last
// row. Measured first and then copied into place, so a big grid takes one
// allocation instead of growing cell by cell.
std::string gridText(const CampTables& tables) {
    const std::string header = headerLine();
    std::size_t size = header.size();
    putRows(tables, [&size](std::string_view bytes) { size += bytes.size(); });
    std::string grid;
    grid.resize(size);
    char* at = &grid[0];
    std::memcpy(at, header.data(), header.size());
    at += header.size();
    putRows(tables, [&at](std::string_view bytes) {
        std::memcpy(at, bytes.data(), bytes.size());
        at += bytes.size();
    });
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
