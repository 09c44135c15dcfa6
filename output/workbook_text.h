#ifndef MULVO_OUTPUT_WORKBOOK_TEXT_H
#define MULVO_OUTPUT_WORKBOOK_TEXT_H

#include <cstddef>
#include <string>

// A cell's bytes as a workbook must hold them: well-formed UTF-8 (a name
// saved in a Western code page reads as it does in the report pane) and at
// most the 32,767 characters a spreadsheet cell takes.
std::string workbookText(const std::string& bytes);

// Whether bytes already are such text and may go into a cell as they are:
// true for the short plain-ASCII cells nearly every camp is made of.
bool fitsCellAsIs(const std::string& bytes);

// Whether bytes are a whole number as a spreadsheet's General format shows
// one: an optional minus and at most nine digits, without leading zeros
// ("0", "7", "-3", not "007", "+7", "-0" or " 7"); its value in `value`.
bool plainWholeNumber(const std::string& bytes, long& value);

// How many characters well-formed UTF-8 text shows, for column widths.
std::size_t shownLength(const std::string& utf8);

#endif
