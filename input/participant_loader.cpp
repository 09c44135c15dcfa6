#include "input/participant_loader.h"

#include <array>
#include <string>
#include <string_view>

#include "input/adult_marker.h"
#include "input/grid_reader.h"

namespace {

// Name, gender, grade, church, bible study, choice 1 to choice 5: each ends
// at its comma, whatever line feeds it runs across.
struct ParticipantRecord {
    camper::GridCells cells;
    // The cells in which a CR LF reads as LF, which no view of the grid is.
    std::array<std::string, camper::kGridCells> converted;
    bool inGrid = true;

    void read(GridReader& grid) {
        inGrid = true;
        grid.cutCells(cells.data(), cells.size(), converted.data());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            inGrid = inGrid && cells[i].data() != converted[i].data();
        }
        grid.skipLine();  // whatever follows the tenth comma is not used
    }
    void fill(camper& entry) const {
        if (inGrid) {
            entry.addNewCamperInPlace(cells);
            return;
        }
        const auto text = [this](std::size_t i) { return std::string(cells[i]); };
        entry.addNewCamper(text(0), text(1), text(2), text(3), text(4), text(5), text(6),
                           text(7), text(8), text(9));
    }
    // An empty record is a camper, never an adult.
    bool isAdult() const { return isAdultMarker(cells[2]); }
};

}  // namespace

// One pass fills both tables, each in grid order. The campers' table is
// filled to its census count (records past the end of the grid are empty
// campers, which the clean-up drops); the adults' only with the adults
// found, since a row short of commas can hide one the census counted.
void loadCampers(const GridText& participantGrid, CampTables& tables, std::ostream& window) {
    window << "Loading participants ...";
    const int wantedCampers = tables.numberOfCampers > 0 ? tables.numberOfCampers : 0;
    const int wantedAdults = tables.numberOfAdults;
    std::vector<std::int64_t>& camperLines = tables.gridLines.campers;
    std::vector<std::int64_t>& adultLines = tables.gridLines.adults;
    camperLines.assign(static_cast<std::size_t>(wantedCampers) + 1, 0);
    adultLines.assign(1, 0);
    GridReader grid(participantGrid);
    grid.skipLine();
    ParticipantRecord record;
    int campers = 0;
    int adults = 0;
    while (campers < wantedCampers || (adults < wantedAdults && !grid.atEnd())) {
        const std::int64_t begins = grid.lineNumber();
        record.read(grid);
        if (!record.isAdult()) {
            if (campers == wantedCampers) continue;
            camperLines[static_cast<std::size_t>(++campers)] = begins;
            record.fill(tables.campers[campers]);
        } else if (adults < wantedAdults) {
            record.fill(tables.adults[++adults]);
            adultLines.push_back(begins);
        }
    }
    // The records' texts are views of these bytes.
    tables.participantBytes = participantGrid.bytes;
    window << "\nCampers are loaded.";
    tables.numberOfAdults = adults;
    window << "\nAdults are loaded.\n";
}
