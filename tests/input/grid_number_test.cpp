/*
 * Runs one table of cell texts through both readGridNumber and gridNumber, so that the optional
 * result and the plain int, which falls back to 0, are held to the same expectations.
 */
#include "input/grid_number.h"

#include <optional>

#include <gtest/gtest.h>

TEST(GridNumber, ReadsLeadingSignedDecimalOrNoNumber) {
    const std::optional<int> none;
    // Both int limits are read and one past either gives none. The lowest is written as
    // -2147483647 - 1 because the literal 2147483648 does not fit an int.
    struct Case { std::string text; std::optional<int> number; } cases[] = {
        {"12", 12},
        {"  12", 12},
        {" \t\n\v\f\r4 ", 4},
        {"12 campers", 12},
        {"7.5", 7},
        {"10,anything", 10},
        {"+5", 5},
        {"-3", -3},
        {"0", 0},
        {"0008", 8},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", none},
        {"   ", none},
        {"twelve", none},
        {"TBD", none},
        {"-", none},
        {"+ 5", none},
        {"--5", none},
        {"2147483648", none},
        {"-2147483649", none},
        {"99999999999999999999999", none},
        {"\xA0" "5", none},  // a no-break space in Windows-1252 is no white space
        {std::string("\0" "5", 2), none},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readGridNumber(c.text), c.number) << c.text;
        // The loader stores 0 where a cell gives no number.
        EXPECT_EQ(gridNumber(c.text), c.number.value_or(0)) << c.text;
    }
}
