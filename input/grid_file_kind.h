#ifndef MULVO_INPUT_GRID_FILE_KIND_H
#define MULVO_INPUT_GRID_FILE_KIND_H

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "input/sheet_text.h"

// What a picked grid file turned out to be, judged by its bytes, not its
// name.
enum class GridFileKind {
    text,                // comma-format text, read as it is
    workbook,            // an .xlsx or .ods workbook, converted to text
    unreadableWorkbook,  // a damaged zip or damaged XML
    oldStyleWorkbook,    // a compound file: .xls, or Excel's password-protected workbook
    notASpreadsheet,     // a picture, a PDF, or a zip that holds no workbook
    protectedWorkbook,   // a zip workbook whose parts a password protects
    oversizedWorkbook,   // parts that unpack, or a sheet that grows, past the limits (a zip bomb)
    sheetPastLastRow,    // a first sheet with rows past a spreadsheet's last row
    cellPastLastColumn,  // a cell past a spreadsheet's last column, on `line`
    cellTooLong,         // a cell longer than a spreadsheet cell holds, on `line`
};

// The cell count of a non-empty row: eleven for the participant grid (ten
// comma-terminated cells and the rest), three for a track grid.
constexpr std::size_t kParticipantRowCells = 11;
constexpr std::size_t kTrackRowCells = 3;

struct GridFileReading {
    GridFileKind kind = GridFileKind::text;
    // For a workbook, its text and the lines whose cells held a comma or a
    // line break; empty otherwise (a text grid keeps its own bytes).
    SheetText sheet;
    // The sheet row of a refused cell.
    std::int64_t line = 0;
};

// Looks at a grid file's bytes and, for a workbook, reads its first sheet
// as grid text with rows of `rowCells` cells.
GridFileReading readGridFile(std::string_view bytes, std::size_t rowCells);

#endif
