#ifndef MULVO_OUTPUT_ZIP_LEVEL_H
#define MULVO_OUTPUT_ZIP_LEVEL_H

// Whether minizip's call that opens a zip part was found behind this
// program's own, which asks zlib for its fastest level (see zip_level.cpp).
// Without it no workbook can be made.
bool workbookZipWriterFound();

#endif
