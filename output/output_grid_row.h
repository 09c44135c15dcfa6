#ifndef MULVO_OUTPUT_OUTPUT_GRID_ROW_H
#define MULVO_OUTPUT_OUTPUT_GRID_ROW_H

#include <array>
#include <string>
#include <string_view>

#include "model/camper.h"

// The output grid's columns, shared by the CSV grid and the workbook's copy
// of it, so the two can never drift apart.
constexpr int kOutputGridColumns = 13;
extern const std::array<const char*, kOutputGridColumns> kOutputGridHeader;

// Cells 1 to 12 of a participant's row, byte for byte as the record holds
// them (the record's own text); the thirteenth is the Happy Number
// (camper::happyPoints).
using OutputGridTextCells = std::array<std::string_view, kOutputGridColumns - 1>;
OutputGridTextCells outputGridTextCells(const camper& c);

#endif
