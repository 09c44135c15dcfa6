#ifndef MULVO_TESTS_INPUT_GRID_FIXTURE_H
#define MULVO_TESTS_INPUT_GRID_FIXTURE_H

#include <string>
#include <vector>

#include "input/census.h"
#include "input/cleanup.h"
#include "input/participant_loader.h"
#include "input/track_loader.h"
#include "test_support.h"

// Header rows as an organiser's spreadsheet writes them.
inline const std::string kParticipantHeader =
    "Name,Gender,Grade,Church,Bible Study,Choice 1,Choice 2,Choice 3,Choice 4,Choice 5,\n";
inline const std::string kTrackHeader = "Track,Min,Max\n";

// Hands the run state the three grids as bytes in memory.
inline void useGrids(RunState& state, const std::string& participants,
                     const std::string& trackA, const std::string& trackB) {
    state.participantFile = GridSource::fromBytes(participants);
    state.trackAfile = GridSource::fromBytes(trackA);
    state.trackBfile = GridSource::fromBytes(trackB);
}

// The three grids as one run reads them.
inline CampGrids readGrids(const RunState& state) {
    return readCampGrids(state.participantFile, state.trackAfile, state.trackBfile);
}

// The names of entries 1 to count of a camper or track table.
template <typename Record>
std::vector<std::string> namesOf(const Record* table, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.emplace_back(table[i].name());
    return names;
}

// The census of the run state's grids.
inline int census(RunState& state) {
    return countStuff(readGrids(state), state.tables, state.window);
}

// The check run's reading stages: census, tables, loaders, then the
// clean-up, the trim of blank ends and the blank-line check.
inline int countLoadAndClean(RunState& state) {
    const CampGrids grids = readGrids(state);
    CampTables& tables = state.tables;
    countStuff(grids, tables, state.window);
    tables.createTables();
    loadCampers(grids.participants, tables, state.window);
    loadTracks(grids.trackA, grids.trackB, tables, state.window);
    deleteTrailingSpacesAndAsterisks(tables);
    endingBlanks(tables);
    return anyLinesBlank(tables, state.window);
}

#endif
