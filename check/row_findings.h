#ifndef MULVO_CHECK_ROW_FINDINGS_H
#define MULVO_CHECK_ROW_FINDINGS_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The shape of one of the three grids, as the row check names it.
struct GridShape {
    const char* name;
    std::size_t recordCommas;  // the comma-terminated cells of a record
    bool isTrackGrid;
};

inline const GridShape kParticipantGrid{"participant grid", 10, false};
inline const GridShape kTrackAGrid{"track A grid", 2, true};
inline const GridShape kTrackBGrid{"track B grid", 2, true};

// What the row check knows about a line beyond its text.
struct LineContext {
    std::int64_t lineNumber = 0;
    bool beforeLastContent = false;   // a later line holds more than commas (set
                                      // for a row of bare commas only)
    bool cellHeldComma = false;       // a workbook cell held a comma
    bool cellHeldLineBreak = false;   // a workbook cell held a line break
};

// "Line 7 of the track A grid", as every row finding begins.
std::string lineLabel(std::int64_t lineNumber, const GridShape& grid);

// The first thing wrong with one row after the header, if any, as its
// sentence. Empty lines are left to the blank-line check, and rows of bare
// commas after the last real row are ignored as before.
std::optional<std::string> rowFinding(std::string_view line, const GridShape& grid,
                                      const LineContext& context);

#endif
