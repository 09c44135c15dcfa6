#ifndef MULVO_OUTPUT_SUMMARY_SHEET_H
#define MULVO_OUTPUT_SUMMARY_SHEET_H

#include <string>
#include <vector>

#include "model/sort_figures.h"
#include "output/camper_placement.h"
#include "output/sheet_writer.h"

// How many campers got which of their choices in a slot: index 1 to 5 the
// choice, index 0 "None of the five" (no open track of the slot, or one the
// camper did not choose).
using ChoiceCounts = std::vector<int>;
ChoiceCounts countChoices(const std::vector<Placement>& placements);

struct SlotPlacements {
    std::vector<Placement> a;
    std::vector<Placement> b;
};

// The sheet's name; its charts' ranges name it too.
inline constexpr const char* kSummarySheetName = "Summary";

// The "Summary" sheet: the sort's figures with a sentence on the Happy
// Number, how many campers got which choice, the Happy Numbers, and every
// open track's bounds and final count (red outside its bounds), with a
// chart of one series for each track time's choices, the Happy Numbers and
// each track time's final counts. Returns whether every cell was taken.
bool writeSummarySheet(lxw_workbook* workbook, lxw_worksheet* sheet,
                       const WorkbookFormats& formats, const CampTables& tables,
                       const SortFigures& figures, const SlotPlacements& placements,
                       const std::string& participantGrid);

#endif
