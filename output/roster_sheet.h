#ifndef MULVO_OUTPUT_ROSTER_SHEET_H
#define MULVO_OUTPUT_ROSTER_SHEET_H

#include <string>
#include <vector>

#include "output/camper_placement.h"
#include "output/sheet_writer.h"

// A slot's rosters sheet: one block per open track in grid order, then the
// campers no running track holds, each block printing on pages of its own,
// one page wide, each page headed by the track's name and track time and
// the column titles. Returns whether every cell was taken.
bool writeRosterSheet(lxw_worksheet* sheet, const WorkbookFormats& formats,
                      const CampTables& tables, Slot slot,
                      const std::vector<Placement>& placements,
                      const std::string& participantGrid);

#endif
