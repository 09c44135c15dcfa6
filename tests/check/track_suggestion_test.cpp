#include "check/track_suggestion.h"

#include <string>

#include "camp_tables.h"
#include "test_support.h"

namespace {

class Suggestion : public RunStateTest {};

// Track A: Soccer, Look, Cook, Art, Café (UTF-8), Swimmers. Track B: Book, Swimming.
TEST_F(Suggestion, NearestOpenTrackFirstInTableOrderWithinTheLengthRule) {
    Camp camp = tracksOnly({{"Soccer", 0, 9}, {"Look", 0, 9}, {"Cook", 0, 9}, {"Art", 0, 9},
                            {"Caf\xC3\xA9", 0, 9}, {"Swimmers", 0, 9}},
                           {{"Book", 0, 9}, {"Swimming", 0, 9}});
    camp.canceledTrackAs = {{"Xook", 0, 9}};  // canceled tracks are never suggested
    buildCamp(tables, camp);
    TrackSuggestion suggestion(tables);
    struct Case { const char* choice; const char* suggested; } cases[] = {
        {"Socer", "Soccer"},
        {"SOCER", "Soccer"},           // letters in either case alike
        {"Socar", "Soccer"},           // two edits, 2 * 2 < 5
        {"Saaaer", nullptr},           // three edits
        {"Xook", "Look"},              // Look, Cook and Book one edit away: Look comes first
        {"Bok", "Book"},               // one edit to Book (Track B), two to Look and Cook
        {"Swiming", "Swimming"},       // Track B is nearer than Track A's Swimmers
        {"Arts", "Art"},               // 2 * 1 < 4
        {"At", nullptr},               // one edit, but 2 * 1 is not below 2
        {"A", nullptr},
        {"Kood", nullptr},             // two edits from Cook, but 2 * 2 is not below 4
        {"Cok", "Cook"},               // 2 * 1 < 3
        {"CAF\xC3\x89", "Caf\xC3\xA9"}, // É and é differ in one byte, which is not folded
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const std::string* suggested = suggestion.forChoice(c.choice);
        if (c.suggested == nullptr) {
            EXPECT_EQ(suggested, nullptr) << c.choice << " -> " << *suggested;
        } else {
            ASSERT_NE(suggested, nullptr) << c.choice;
            EXPECT_EQ(*suggested, c.suggested) << c.choice;
        }
    }
    // Asked again, the same answer.
    ASSERT_NE(suggestion.forChoice("socer"), nullptr);
    EXPECT_EQ(*suggestion.forChoice("socer"), "Soccer");
}

}  // namespace
