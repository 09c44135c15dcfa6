#ifndef MULVO_CHECK_FIRST_ROW_H
#define MULVO_CHECK_FIRST_ROW_H

#include <optional>
#include <string>
#include <string_view>

#include "check/row_findings.h"
#include "input/camp_grids.h"

// Line 1 is always read as column titles, so a grid saved without its
// title row silently loses its first track or participant. Line 1 is taken
// for data when it reads as a row would: in a track grid, a name with a
// minimum and a maximum that are numbers; in the participant grid, a name
// and at least two choices that name a track of either track grid. Returns
// the finding, if so.
std::optional<std::string> firstRowFinding(std::string_view line, const GridShape& grid,
                                           const CampGrids& grids);

#endif
