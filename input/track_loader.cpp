#include "input/track_loader.h"

#include <string>

#include "input/canceled_mark.h"
#include "input/grid_number.h"
#include "input/grid_reader.h"
#include "input/record_passes.h"

namespace {

// Name and minimum end at their commas; the maximum is read from the start
// of the rest of the line, so later cells are notes.
struct TrackRecord {
    std::string name, minimum, rest;

    void read(GridReader& grid) {
        grid.readCell(name);
        grid.readCell(minimum);
        grid.readRestOfLine(rest);
    }
    void fill(track& entry) const {
        entry.addNewTrack(name, gridNumber(minimum), gridNumber(rest));
    }
};

// An empty record is an open track, never a canceled one.
bool isOpen(const TrackRecord& record) { return !holdsCanceledMark(record.name); }
bool isCanceled(const TrackRecord& record) { return holdsCanceledMark(record.name); }

}  // namespace

void loadTracks(const GridText& trackAGrid, const GridText& trackBGrid, CampTables& tables,
                std::ostream& window) {
    window << "\nLoading track As.";
    fillEveryEntry<TrackRecord>(trackAGrid, tables.trackAs.get(), tables.numberOfTrackA, isOpen,
                                tables.gridLines.trackAs);
    window << "\nLoading track Bs.";
    fillEveryEntry<TrackRecord>(trackBGrid, tables.trackBs.get(), tables.numberOfTrackB, isOpen,
                                tables.gridLines.trackBs);
    window << "\nLoading canceled track As.";
    tables.numberOfCanceledTrackA = fillFoundEntries<TrackRecord>(
        trackAGrid, tables.canceledTrackAs.get(), tables.numberOfCanceledTrackA, isCanceled);
    window << "\nLoading canceled track Bs.";
    tables.numberOfCanceledTrackB = fillFoundEntries<TrackRecord>(
        trackBGrid, tables.canceledTrackBs.get(), tables.numberOfCanceledTrackB, isCanceled);
    window << "\nTracks are loaded.\n";
}
