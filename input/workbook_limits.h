#ifndef MULVO_INPUT_WORKBOOK_LIMITS_H
#define MULVO_INPUT_WORKBOOK_LIMITS_H

#include <cstddef>
#include <cstdint>

// What reading one workbook file may cost, scaled to the file's own size,
// so that no file can stand for gigabytes of XML or of grid text (a zip
// bomb, or a sheet of repeated rows, shared strings and far references):
// past a limit the workbook is refused. Each limit is many times what real
// workbooks of that size take (an .ods file's XML is up to about 40 times
// the file, its grid text about twice it), and together they keep the
// reading of a file of 1 MB within about a second and a small share of the
// memory, however its parts were made.
struct WorkbookLimits {
    std::uint64_t unpackedBytes;  // all its parts together, unpacked (at most 1 GiB)
    std::uint64_t elements;       // the XML elements of all its parts
    std::size_t textBytes;        // its first sheet's grid text (at most 1 GiB)
};

WorkbookLimits workbookLimitsFor(std::uint64_t fileBytes);

#endif
