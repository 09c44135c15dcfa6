#include "check/name_suggestion.h"

#include <gtest/gtest.h>

namespace {

struct SuggestionCase {
    const char* typed;
    std::vector<std::string> names;
    const char* suggested;  // null: none
};

TEST(NameSuggestion, TheFirstClosestNameWithinTheLengthRule) {
    const SuggestionCase cases[] = {
        {"Socer", {"Archery", "Soccer"}, "Soccer"},
        {"soccer", {"SOCCER"}, nullptr},            // the name itself is no suggestion
        {"SOCCR", {"Soccer"}, "Soccer"},            // letters in either case alike
        {"Ann Le", {"Ann Lea", "Ann Lee"}, "Ann Lea"},  // the first of equals
        {"Ann Le", {"Ann", "Ann Leex", "Ann Lee"}, "Ann Lee"},  // a closer one later wins
        {"Cy", {"Cyd"}, nullptr},                   // 2d must stay below the length
        {"Cyx", {"Cyd"}, "Cyd"},
        {"Dnace", {"Dance"}, "Dance"},              // two edits, five bytes
        {"Dnac", {"Dance"}, nullptr},               // three edits
        {"Jos\xC3\xA9", {"JOS\xC3\xA9 "}, "JOS\xC3\xA9 "},  // other bytes as they are
        {"", {"A"}, nullptr},
    };
    for (const SuggestionCase& c : cases) {
        const std::string* suggestion = suggestName(c.typed, c.names);
        if (!c.suggested) {
            EXPECT_EQ(suggestion, nullptr) << c.typed;
        } else {
            ASSERT_NE(suggestion, nullptr) << c.typed;
            EXPECT_EQ(*suggestion, c.suggested) << c.typed;
        }
    }
}

TEST(BoundedEditDistance, CountsInsertionsDeletionsAndReplacementsUpToTheLimit) {
    struct Case { const char* a; const char* b; int limit, distance; } cases[] = {
        {"Soccer", "Soccer", 2, 0},
        {"Socer", "Soccer", 2, 1},     // one insertion
        {"Socccer", "Soccer", 2, 1},   // one deletion
        {"Sokker", "Soccer", 2, 2},    // two replacements
        {"Sokker", "Soccer", 1, 2},    // past the limit: limit + 1
        {"ab", "ba", 2, 2},            // a swap is two edits
        {"kitten", "sitting", 2, 3},   // three edits, past the limit
        {"", "ab", 2, 2},
        {"ab", "", 1, 2},
        {"abcd", "ab", 2, 2},
        {"Soccer", "sOCCER", 2, 0},    // ASCII letters in either case alike
        {"Caf\xC3\xA9", "CAF\xC3\x89", 2, 1},  // other bytes as they are
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boundedEditDistance(c.a, c.b, c.limit), c.distance)
            << c.a << " / " << c.b << " within " << c.limit;
    }
}

}  // namespace
