#ifndef MULVO_TESTS_INPUT_GRID_FIXTURE_H
#define MULVO_TESTS_INPUT_GRID_FIXTURE_H

#include <string>
#include <vector>

#include "input/census.h"
#include "input/cleanup.h"
#include "input/participant_loader.h"
#include "input/track_loader.h"
#include "model/run_state.h"
#include "test_support.h"

// Header rows as an organiser's spreadsheet writes them.
inline const std::string kParticipantHeader =
    "Name,Gender,Grade,Church,Bible Study,Choice 1,Choice 2,Choice 3,Choice 4,Choice 5,\n";
inline const std::string kTrackHeader = "Track,Min,Max\n";

// Writes the three grids and points the run state's paths at them.
inline void useGrids(const TempDir& dir, const std::string& participants,
                     const std::string& trackA, const std::string& trackB) {
    participantFile = dir.write("participants.csv", participants);
    trackAfile = dir.write("track_a.csv", trackA);
    trackBfile = dir.write("track_b.csv", trackB);
}

// The names of entries 1 to count of a camper or track table.
template <typename Record>
std::vector<std::string> namesOf(Record* table, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(table[i].name());
    return names;
}

// The check run's reading stages: census, tables, loaders, then the
// clean-up, the trim of blank ends and the blank-line check.
inline int countLoadAndClean() {
    countStuff();
    createTables();
    loadCampers(campers.get(), adults.get(), trackAs.get(), trackBs.get());
    loadTracks(campers.get(), trackAs.get(), trackBs.get(), canceledTrackAs.get(),
               canceledTrackBs.get());
    deleteTrailingSpacesAndAsterisks(trackAs.get(), trackBs.get(), campers.get(),
                                     canceledTrackAs.get(), canceledTrackBs.get());
    endingBlanks(trackAs.get(), trackBs.get(), campers.get(), adults.get());
    return anyLinesBlank(campers.get(), trackAs.get(), trackBs.get());
}

#endif
