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

}  // namespace
