#ifndef MULVO_BENCH_WORKBOOK_WRITER_H
#define MULVO_BENCH_WORKBOOK_WRITER_H

#include <string>

// Saves a comma-format grid as an .xlsx workbook the way spreadsheet
// programs write one (shared strings, numbers as numbers), so a generated
// camp can be timed as the workbooks an organiser picks. Returns the path
// written, or an empty text when it could not be written.
std::string writeGridAsXlsx(const std::string& csvPath, const std::string& xlsxPath);

#endif
