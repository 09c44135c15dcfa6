#ifndef MULVO_INPUT_XLSX_SHEET_H
#define MULVO_INPUT_XLSX_SHEET_H

#include <cstddef>
#include <optional>

#include "input/sheet_text.h"
#include "input/zip_archive.h"

// The first sheet, in the workbook's order, of an .xlsx archive, as grid
// text padded to `rowWidth` cells. Nothing when a part is missing, damaged
// or too large.
std::optional<SheetText> readXlsxSheet(const ZipArchive& archive, std::size_t rowWidth);

#endif
