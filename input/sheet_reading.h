#ifndef MULVO_INPUT_SHEET_READING_H
#define MULVO_INPUT_SHEET_READING_H

#include "input/grid_file_kind.h"
#include "input/sheet_text.h"
#include "input/xml_part.h"

// What the workbook back ends share about how a reading ended.

// A part that could not be read: missing or damaged, too large when
// unpacked, or protected by a password.
GridFileReading failedPart(XmlPartResult result);

// The sheet as the builder made it, or why it was refused, with the sheet
// row of a refused cell.
GridFileReading finishedSheet(SheetTextBuilder&& builder);

#endif
