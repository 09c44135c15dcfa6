#ifndef MULVO_INPUT_ODS_SHEET_H
#define MULVO_INPUT_ODS_SHEET_H

#include <cstddef>
#include <optional>

#include "input/sheet_text.h"
#include "input/zip_archive.h"

// The first table of an .ods archive's content, as grid text padded to
// `rowWidth` cells: each cell as it shows, its paragraphs joined by LF.
// Nothing when the content is missing, damaged or too large.
std::optional<SheetText> readOdsSheet(const ZipArchive& archive, std::size_t rowWidth);

#endif
