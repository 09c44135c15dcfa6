#ifndef MULVO_INPUT_CAMP_GRIDS_H
#define MULVO_INPUT_CAMP_GRIDS_H

#include "input/grid_source.h"

// The three grids of a camp as one check run reads them: each source is
// read once, and every stage of the run cuts the same bytes.
struct CampGrids {
    GridText participants;
    GridText trackA;
    GridText trackB;
};

inline CampGrids readCampGrids(const GridSource& participants, const GridSource& trackA,
                               const GridSource& trackB) {
    return {participants.read(), trackA.read(), trackB.read()};
}

#endif
