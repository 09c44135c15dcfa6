#include "input/adult_marker.h"

#include <gtest/gtest.h>

TEST(AdultMarker, OnlyTheThreeWordsInAnyCase) {
    struct Case { std::string grade; bool adult; } cases[] = {
        {"adult", true}, {"ADULT", true}, {"NA", true}, {"n/A", true}, {"N/A", true},
        {"adult ", false}, {" na", false}, {"adults", false}, {"", false},
        {"7", false}, {"n/a\n", false}, {"n\\a", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isAdultMarker(c.grade), c.adult) << c.grade;
}
