#ifndef MULVO_OUTPUT_PRINT_SCALE_H
#define MULVO_OUTPUT_PRINT_SCALE_H

#include <vector>

// What a portrait A4 page (narrower than Letter) holds across: its width
// less the sheet's default margins of 0.7 in on each side, in the pixels
// (96 per inch) that column widths are measured in.
inline constexpr double kPrintablePagePixels = (8.27 - 2 * 0.7) * 96;

// The share of that width the columns may take. Spreadsheets lay the same
// columns out a little differently (Excel, LibreOffice and Google Sheets
// round a column's width each their own way, and pad cells differently),
// so the rest is kept free for their differences.
inline constexpr double kPrintableShareUsed = 0.9;

// How many pixels a column of `width` characters takes on screen: digits of
// 7 pixels (Arial 10, and Calibri 11 alike) and 5 of padding.
double columnPixels(double width);

// The print scale, in percent (10 to 100), at which columns of these widths
// (in a sheet's character units) take at most the share above of a portrait
// A4 or Letter page. Spreadsheets ignore manual page breaks under "fit to
// page width", so a sheet that needs both gets this scale instead.
int printScaleToFitWidth(const std::vector<double>& columnWidths);

#endif
