#include "output/workbook_text.h"

#include <gtest/gtest.h>

// A cell shows a number just as the grid's text only when that text is how
// a spreadsheet writes the number.
TEST(PlainWholeNumber, OnlyTextThatShowsExactlySoAsANumber) {
    struct Case {
        const char* text;
        bool number;
        long value;
    } cases[] = {
        {"7", true, 7},          {"12", true, 12},        {"0", true, 0},
        {"-3", true, -3},        {"999999999", true, 999999999},
        {"007", false, 0},       {"00", false, 0},        {"-0", false, 0},
        {"+7", false, 0},        {" 7", false, 0},        {"7 ", false, 0},
        {"7.0", false, 0},       {"1e3", false, 0},       {"", false, 0},
        {"-", false, 0},         {"Adult", false, 0},     {"7th", false, 0},
        {"1234567890", false, 0},  // would show rounded in some spreadsheets
    };
    for (const Case& c : cases) {
        long value = 0;
        EXPECT_EQ(plainWholeNumber(c.text, value), c.number) << '"' << c.text << '"';
        if (c.number) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}
