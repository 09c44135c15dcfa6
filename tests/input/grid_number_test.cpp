#include "input/grid_number.h"

#include <gtest/gtest.h>

TEST(GridNumber, ReadsLeadingSignedDecimalOrZero) {
    struct Case { std::string text; int number; } cases[] = {
        {"12", 12},
        {"  12", 12},
        {" \t\n\v\f\r4 ", 4},
        {"12 campers", 12},
        {"7.5", 7},
        {"10,anything", 10},
        {"+5", 5},
        {"-3", -3},
        {"0008", 8},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        // No number: 0.
        {"", 0},
        {"   ", 0},
        {"twelve", 0},
        {"-", 0},
        {"+ 5", 0},
        {"--5", 0},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"99999999999999999999999", 0},
        {"\xA0" "5", 0},  // a no-break space in Windows-1252 is no white space
        {std::string("\0" "5", 2), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(gridNumber(c.text), c.number) << c.text;
}
