/*
 * Checks how a rule's values are matched against a camper's cells, first value by value and then
 * through a whole rule.
 */
#include "model/camp_requests.h"

#include <gtest/gtest.h>

namespace {

struct ValueCase {
    const char* value;
    const char* cell;
    bool matches;
};

TEST(RuleValue, MatchesEqualCellsInAnyCaseAndWholeNumbersInItsRange) {
    // Ranges include both ends and compare as numbers, so 09 is in 9-12, but a reversed range such
    // as 12-9 takes in nothing between. A single 9 is compared as text and does not match 9.0.
    const ValueCase cases[] = {
        {"F", "f", true},          {"F", " F ", true},       {"F", "Female", false},
        {"9-12", "9", true},       {"9-12", "12", true},     {"9-12", "10 ", true},
        {"9-12", "09", true},      {"9-12", "8", false},     {"9-12", "13", false},
        {"9-12", "9th", false},    {"9-12", "9-12", true},   {"9 - 12", "11", true},
        {"12-9", "10", false},     {"-5", "-5", true},       {"-5", "5", false},
        {"grade 9", "Grade 9", true}, {"9", "9.0", false},   {"", "", true},
        {"1-99999999999999999999", "5", false},
    };
    for (const ValueCase& c : cases) {
        EXPECT_EQ(ruleValueOf(c.value).matches(c.cell), c.matches)
            << "value " << c.value << ", cell " << c.cell;
    }
}

TEST(OnlyRule, AdmitsACamperWhoseCellMatchesAnyValue) {
    camper c;
    c.addNewCamper("Ann", "F", "10", "", "", "A", "B", "C", "D", "E");
    OnlyRule byGrade;
    byGrade.column = RuleColumn::Grade;
    byGrade.values = {ruleValueOf("7"), ruleValueOf("9-11")};
    OnlyRule byGender;
    byGender.values = {ruleValueOf("m")};
    // Grade 10 is not 7 but lies in 9-11, and one matching value is enough.
    EXPECT_TRUE(byGrade.admits(c));
    EXPECT_FALSE(byGender.admits(c));
}

}  // namespace
