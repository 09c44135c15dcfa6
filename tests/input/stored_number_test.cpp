/*
 * Checks how a number stored in a sheet cell becomes the text shown for it.
 */
#include "input/stored_number.h"

#include <gtest/gtest.h>

namespace {

TEST(StoredNumberTest, WholeNumbersBecomeTheirDigitsAndTheRestStaysAsStored) {
    // 120E-1 is whole and shows as 12, but 1.25E1 is 12.5 and stays as stored. So do 007 and
    // 1E400, although they are whole.
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"12", "12"},       {"12.0", "12"},         {"1.2E1", "12"},    {"1.2e+1", "12"},
        {"-3.00", "-3"},    {"120E-1", "12"},       {"0.0", "0"},       {"-0.0", "0"},
        {"1E+20", "100000000000000000000"},         {"007", "007"},     {"7.5", "7.5"},
        {"0.1", "0.1"},     {"1.25E1", "1.25E1"},   {"1E-5", "1E-5"},   {"", ""},
        {"12 campers", "12 campers"},               {"1E99999", "1E99999"},
        {"1E400", "1E400"}, {".", "."},             {"+4.0", "4"},
    };
    for (const auto& c : cases) EXPECT_EQ(storedNumberText(c.stored), c.shown) << c.stored;
}

}  // namespace
