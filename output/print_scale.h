#ifndef MULVO_OUTPUT_PRINT_SCALE_H
#define MULVO_OUTPUT_PRINT_SCALE_H

#include <vector>

// The print scale, in percent (10 to 100), at which columns of these widths
// (in a sheet's character units) fit across a portrait A4 or Letter page.
// Spreadsheets ignore manual page breaks under "fit to page width", so a
// sheet that needs both gets this scale instead.
int printScaleToFitWidth(const std::vector<double>& columnWidths);

#endif
