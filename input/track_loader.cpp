#include "input/track_loader.h"

#include <string>

#include "input/grid_number.h"
#include "input/grid_reader.h"
#include "input/record_passes.h"
#include "model/run_state.h"

namespace {

// Name and minimum end at their commas; the maximum is read from the start
// of the rest of the line, so later cells are notes.
struct TrackRecord {
    std::string name, minimum, rest;

    bool isCanceled() const { return name.find(noRead) != std::string::npos; }
    void read(GridReader& grid) {
        grid.readCell(name);
        grid.readCell(minimum);
        grid.readRestOfLine(rest);
    }
    void fill(track& entry) const {
        entry.addNewTrack(name, gridNumber(minimum), gridNumber(rest));
    }
};

bool isOpen(const TrackRecord& record) { return !record.isCanceled(); }
bool isCanceled(const TrackRecord& record) { return record.isCanceled(); }

// An empty record is an open track, never a canceled one.
void loadOpenTracks(const std::string& path, track* table, int count) {
    fillEveryEntry<TrackRecord>(path, table, count, isOpen);
}

void loadCanceledTracks(const std::string& path, track* table, int& count) {
    count = fillFoundEntries<TrackRecord>(path, table, count, isCanceled);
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
