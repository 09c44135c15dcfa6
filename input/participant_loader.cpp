#include "input/participant_loader.h"

#include <string>

#include "input/adult_marker.h"
#include "input/grid_reader.h"
#include "input/record_passes.h"

namespace {

// Name, gender, grade, church, bible study, choice 1 to choice 5: each ends
// at its comma, whatever line feeds it runs across.
struct ParticipantRecord {
    std::string cells[10];

    void read(GridReader& grid) {
        for (std::string& cell : cells) grid.readCell(cell);
        grid.skipLine();  // whatever follows the tenth comma is not used
    }
    void fill(camper& entry) const {
        const std::string* c = cells;
        entry.addNewCamper(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]);
    }
};

// An empty record is a camper, never an adult.
bool isCamper(const ParticipantRecord& record) { return !isAdultMarker(record.cells[2]); }
bool isAdult(const ParticipantRecord& record) { return isAdultMarker(record.cells[2]); }

}  // namespace

void loadCampers(const GridText& participantGrid, CampTables& tables, std::ostream& window) {
    window << "Loading participants ...";
    fillEveryEntry<ParticipantRecord>(participantGrid, tables.campers.get(),
                                      tables.numberOfCampers, isCamper, tables.gridLines.campers);
    window << "\nCampers are loaded.";
    tables.numberOfAdults = fillFoundEntries<ParticipantRecord>(
        participantGrid, tables.adults.get(), tables.numberOfAdults, isAdult,
        &tables.gridLines.adults);
    window << "\nAdults are loaded.\n";
}
