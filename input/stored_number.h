#ifndef MULVO_INPUT_STORED_NUMBER_H
#define MULVO_INPUT_STORED_NUMBER_H

#include <string>
#include <string_view>

// The text of a number as a .xlsx file stores it. A whole number written
// with a fraction or an exponent ("12.0", "1.2E1") becomes its digits
// ("12"), as the spreadsheet shows it and as its CSV save writes it; every
// other text is kept as stored.
std::string storedNumberText(std::string_view stored);

#endif
