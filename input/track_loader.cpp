#include "input/track_loader.h"

#include <string>

#include "input/grid_number.h"
#include "input/grid_reader.h"
#include "model/run_state.h"

namespace {

// Name and minimum end at their commas; the maximum is read from the start
// of the rest of the line, so later cells are notes.
struct TrackRecord {
    std::string name, minimum, rest;

    bool isCanceled() const { return name.find(noRead) != std::string::npos; }
};

void readRecord(GridReader& grid, TrackRecord& record) {
    grid.readCell(record.name);
    grid.readCell(record.minimum);
    grid.readRestOfLine(record.rest);
}

void fill(track& entry, const TrackRecord& record) {
    entry.addNewTrack(record.name, gridNumber(record.minimum), gridNumber(record.rest));
}

// Records past the end of the grid are empty and so open: this pass always
// fills its full count, and the clean-up drops the empty entries.
void loadOpenTracks(const std::string& path, track* table, int count) {
    GridReader grid(path);
    grid.skipLine();
    TrackRecord record;
    for (int entry = 1; entry <= count;) {
        readRecord(grid, record);
        if (!record.isCanceled()) fill(table[entry++], record);
    }
}

// An empty record is never canceled, so this pass stops where the grid
// ends and keeps only the canceled tracks it found (a row with too few
// commas can hide one the census counted).
void loadCanceledTracks(const std::string& path, track* table, int& count) {
    GridReader grid(path);
    grid.skipLine();
    TrackRecord record;
    int filled = 0;
    while (filled < count && !grid.atEnd()) {
        readRecord(grid, record);
        if (record.isCanceled()) fill(table[++filled], record);
    }
    count = filled;
}

}  // namespace

void loadTracks(camper*, track* trackAs, track* trackBs, track* canceledTrackAs,
                track* canceledTrackBs) {
    window << "\nLoading track As.";
    loadOpenTracks(trackAfile, trackAs, numberOfTrackA);
    window << "\nLoading track Bs.";
    loadOpenTracks(trackBfile, trackBs, numberOfTrackB);
    window << "\nLoading canceled track As.";
    loadCanceledTracks(trackAfile, canceledTrackAs, numberOfCanceledTrackA);
    window << "\nLoading canceled track Bs.";
    loadCanceledTracks(trackBfile, canceledTrackBs, numberOfCanceledTrackB);
    window << "\nTracks are loaded.\n";
}
