#include "input/participant_loader.h"

#include <string>

#include "input/adult_marker.h"
#include "input/grid_reader.h"
#include "model/run_state.h"

namespace {

// Name, gender, grade, church, bible study, choice 1 to choice 5: each ends
// at its comma, whatever line feeds it runs across.
struct ParticipantRecord {
    std::string cells[10];

    bool isAdult() const { return isAdultMarker(cells[2]); }
};

void readRecord(GridReader& grid, ParticipantRecord& record) {
    for (std::string& cell : record.cells) grid.readCell(cell);
    grid.skipLine();  // whatever follows the tenth comma is not used
}

void fill(camper& entry, const ParticipantRecord& record) {
    const std::string* c = record.cells;
    entry.addNewCamper(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]);
}

// Records past the end of the grid are empty and so campers: this pass
// always fills its full count, and the clean-up drops the empty entries.
void loadCamperRows(camper* table) {
    GridReader grid(participantFile);
    grid.skipLine();
    ParticipantRecord record;
    for (int entry = 1; entry <= numberOfCampers;) {
        readRecord(grid, record);
        if (!record.isAdult()) fill(table[entry++], record);
    }
}

// An empty record is never an adult, so this pass stops where the grid
// ends and keeps only the adults it found (a short row can hide one the
// census counted).
void loadAdultRows(camper* table) {
    GridReader grid(participantFile);
    grid.skipLine();
    ParticipantRecord record;
    int filled = 0;
    while (filled < numberOfAdults && !grid.atEnd()) {
        readRecord(grid, record);
        if (record.isAdult()) fill(table[++filled], record);
    }
    numberOfAdults = filled;
}

}  // namespace

void loadCampers(camper* campers, camper* adults, track*, track*) {
    window << "Loading participants ...";
    loadCamperRows(campers);
    window << "\nCampers are loaded.";
    loadAdultRows(adults);
    window << "\nAdults are loaded.\n";
}
