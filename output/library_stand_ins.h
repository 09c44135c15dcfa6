#ifndef MULVO_OUTPUT_LIBRARY_STAND_INS_H
#define MULVO_OUTPUT_LIBRARY_STAND_INS_H

// The program defines a few calls that its libraries make into other
// libraries, so that the dynamic linker binds them to these instead (see
// library_stand_ins.cpp): two for a big results workbook's speed, one that
// keeps the workbook library's own failure messages off standard error.
// They hold for the whole process from the moment it is loaded: no library
// in it can register printf extensions (none but libquadmath tries).

// Whether minizip's own call that opens a zip part was found behind this
// program's, which asks zlib for its fastest level. Without it no workbook
// can be made.
bool workbookZipWriterFound();

#endif
