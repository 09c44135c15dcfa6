#ifndef MULVO_INPUT_CAMP_GRIDS_H
#define MULVO_INPUT_CAMP_GRIDS_H

#include "input/grid_source.h"

// The three grids of a camp as one check run reads them: each source is
// read once, and every stage of the run cuts the same bytes. The requests
// grid is the organiser's choice: hasRequests says whether one was picked.
struct CampGrids {
    GridText participants;
    GridText trackA;
    GridText trackB;
    bool hasRequests = false;
    GridText requests{};
};

// Reads one grid whose non-empty rows have `rowCells` cells. A workbook is
// converted to grid text here, so every reader after it sees text only.
GridText readGrid(const GridSource& source, std::size_t rowCells);

inline CampGrids readCampGrids(const GridSource& participants, const GridSource& trackA,
                               const GridSource& trackB) {
    return {readGrid(participants, kParticipantRowCells), readGrid(trackA, kTrackRowCells),
            readGrid(trackB, kTrackRowCells)};
}

#endif
