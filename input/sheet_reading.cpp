/*
 * Translates how a workbook reading ended, in a part that could not be parsed or in the builder's
 * finished or refused sheet, into the GridFileReading handed back.
 */
#include "input/sheet_reading.h"

#include <utility>

GridFileReading failedPart(XmlPartResult result) {
    switch (result) {
    case XmlPartResult::tooLarge: return {GridFileKind::oversizedWorkbook, {}};
    case XmlPartResult::encrypted: return {GridFileKind::protectedWorkbook, {}};
    default: return {GridFileKind::unreadableWorkbook, {}};
    }
}

GridFileReading finishedSheet(SheetTextBuilder&& builder) {
    GridFileReading reading;
    switch (builder.refusal()) {
    case SheetRefusal::none:
        reading.kind = GridFileKind::workbook;
        reading.sheet = std::move(builder).finish();
        return reading;
    case SheetRefusal::tooLarge: reading.kind = GridFileKind::oversizedWorkbook; break;
    case SheetRefusal::pastLastRow: reading.kind = GridFileKind::sheetPastLastRow; break;
    case SheetRefusal::pastLastColumn: reading.kind = GridFileKind::cellPastLastColumn; break;
    case SheetRefusal::cellTooLong: reading.kind = GridFileKind::cellTooLong; break;
    }
    // The builder keeps a row only for a cell too long or past the last column; for the other
    // refusals this is 0.
    reading.line = builder.refusedRow();
    return reading;
}
