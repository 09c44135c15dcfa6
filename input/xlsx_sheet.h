#ifndef MULVO_INPUT_XLSX_SHEET_H
#define MULVO_INPUT_XLSX_SHEET_H

#include <cstddef>

#include "input/grid_file_kind.h"
#include "input/workbook_limits.h"
#include "input/zip_archive.h"

// The first sheet, in the workbook's order, of an .xlsx archive, as grid
// text padded to `rowWidth` cells, within the file's limits; or why it
// cannot be read (a part missing, damaged, too large or protected; a sheet
// past the limits, its own or a spreadsheet's).
GridFileReading readXlsxSheet(const ZipArchive& archive, std::size_t rowWidth,
                              const WorkbookLimits& limits);

#endif
