#ifndef MULVO_INPUT_GRID_FILE_KIND_H
#define MULVO_INPUT_GRID_FILE_KIND_H

#include <cstddef>
#include <string_view>

#include "input/sheet_text.h"

// What a picked grid file turned out to be, judged by its bytes, not its
// name.
enum class GridFileKind {
    text,                // comma-format text, read as it is
    workbook,            // an .xlsx or .ods workbook, converted to text
    unreadableWorkbook,  // a damaged zip, damaged XML, or a part past the unpack limit
    oldStyleWorkbook,    // a compound file: .xls, or any password-protected workbook
    notASpreadsheet,     // a picture, a PDF, or a zip that holds no workbook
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
};

// Looks at a grid file's bytes and, for a workbook, reads its first sheet
// as grid text with rows of `rowCells` cells.
GridFileReading readGridFile(std::string_view bytes, std::size_t rowCells);

#endif
