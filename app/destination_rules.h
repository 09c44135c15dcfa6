#ifndef MULVO_APP_DESTINATION_RULES_H
#define MULVO_APP_DESTINATION_RULES_H

#include <string>

// How the window makes a destination of what the organiser picked or typed,
// kept apart from the toolkit so that the rules can be tested on their own.
// Paths are the file system's bytes, with "/" between folders.

// The output filters in the save dialog's order.
enum class OutputFilter { Csv = 0, Workbook = 1 };

// The filter a destination belongs under: the workbook's for a name ending
// in ".xlsx" in any letter case, else the CSV grid's.
OutputFilter outputFilterOf(const std::string& path);

// A file name given without an extension gets the filter's (".csv" or
// ".xlsx"). A name that has one keeps it as it is, in whatever letter case,
// so that no extension is ever added twice. Empty paths and paths that end
// in a folder stay as they are.
std::string withOutputExtension(const std::string& path, OutputFilter filter);

// Where a destination typed into the field goes: a name or a relative path
// is taken from the participant grid's folder, the one place the camp's
// files are sure to be (the folder the program was started from is often
// the organiser's home, or wherever the desktop chose). Absolute paths, and
// every path while no participant grid is chosen, stay as they are.
std::string inParticipantGridFolder(const std::string& typed,
                                    const std::string& participantGrid);

#endif
