#ifndef MULVO_INPUT_ODS_SHEET_H
#define MULVO_INPUT_ODS_SHEET_H

#include <cstddef>

#include "input/grid_file_kind.h"
#include "input/workbook_limits.h"
#include "input/zip_archive.h"

// The first table of an .ods archive's content, as grid text padded to
// `rowWidth` cells, within the file's limits: each cell as it shows, its
// paragraphs joined by LF. Or why it cannot be read: the content missing,
// damaged or too large, the workbook saved with a password, the table past
// the limits, its own or a spreadsheet's.
GridFileReading readOdsSheet(const ZipArchive& archive, std::size_t rowWidth,
                             const WorkbookLimits& limits);

#endif
