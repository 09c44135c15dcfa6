/*
 * Checks the basic records that sorting builds on: the name comparison, a camper's choices and
 * current tracks, and a track's count against its limits.
 */
#include <gtest/gtest.h>

#include "model/camper.h"
#include "model/compare.h"
#include "model/track.h"

TEST(CaseInsCompare, FoldsAsciiLettersOnly) {
    struct Case { std::string a, b; bool equal; } cases[] = {
        {"Archery", "aRCHERY", true},
        {"Archery", "Archery ", false},
        {"", "", true},
        {"Caf\xC3\xA9", "CAF\xC3\x89", false},  // UTF-8 accents differ by byte
        {"\xE9", "\xC9", false},                // Latin-1 accents do not fold
        {"a-1", "A-1", true},
        {"[", "{", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(caseInsCompare(c.a, c.b), c.equal) << c.a << " / " << c.b;
    }
}

TEST(Camper, StartsOnFirstChoiceAndBumpsDownTheList) {
    camper c;
    c.addNewCamper("Ann", "F", "7", "Grace", "Smith", "Art", "Bow", "Canoe", "Drama", "Eco");
    EXPECT_EQ(c.currentTrackA(), "Art");
    EXPECT_EQ(c.currentTrackB(), "Art");
    EXPECT_EQ(c.happyPoints(), 0);
    // The argument counts from the second choice: 2 leads to the fourth, three places below the
    // first, hence 3 points.
    c.bumpTrackA(2);
    EXPECT_EQ(c.currentTrackA(), "Drama");
    EXPECT_EQ(c.happyPoints(), 3);
    // Past the end of the list the call changes neither the track nor the points.
    c.bumpTrackB(7);
    EXPECT_EQ(c.currentTrackB(), "Art");
    EXPECT_EQ(c.happyPoints(), 3);
    c.bumpTrackA(0);  // moving back up lowers the points
    EXPECT_EQ(c.currentTrackA(), "Bow");
    EXPECT_EQ(c.happyPoints(), 1);
    // nextTrack counts like the bump calls but falls back to the fifth choice when out of range,
    // and it moves nobody.
    EXPECT_EQ(c.nextTrack(-1), "Eco");
    EXPECT_EQ(c.nextTrack(9), "Eco");
    EXPECT_EQ(c.nextTrack(1), "Canoe");
}

TEST(Camper, SetTrackKeysAreCaseSensitiveAndC1ResetsCurrentTracks) {
    camper c;
    c.addNewCamper("Ann", "F", "7", "", "", "Drama ", "Bow", "Canoe", "Art", "Eco");
    // The lower-case key is ignored without an error.
    c.setTrack("c1", "X");
    EXPECT_EQ(c.getC1(), "Drama ");
    c.setTrack("C1", "Drama");
    EXPECT_EQ(c.getC1(), "Drama");
    EXPECT_EQ(c.currentTrackA(), "Drama");
    EXPECT_EQ(c.currentTrackB(), "Drama");
    // Unlike C1, changing a later choice leaves the current tracks alone.
    c.setTrack("C5", "Music");
    EXPECT_EQ(c.getC5(), "Music");
    EXPECT_EQ(c.currentTrackA(), "Drama");
}

TEST(Track, HappyMeasuresDistanceFromInclusiveBounds) {
    track t;
    t.addNewTrack("Archery", 5, 10);
    // Below the minimum the result is the count less the minimum, 3 - 5 = -2; above the maximum it
    // is the excess, 11 - 10 = 1.
    struct Case { int count, happy; } cases[] = {{3, -2}, {5, 0}, {10, 0}, {11, 1}};
    for (const auto& c : cases) {
        t.hasThisMany(c.count);
        EXPECT_EQ(t.happy(), c.happy) << c.count;
    }
    t.hasThisMany(0);
    t.addOne();
    t.addOne();
    t.addOne();
    t.subtractOne();
    EXPECT_EQ(t.currentCount(), 2);

    track inverted;  // minimum above maximum: the shortfall is told first
    inverted.addNewTrack("X", 5, 2);
    inverted.hasThisMany(3);
    // 3 is below the minimum 5 and also above the maximum 2; the result is 3 - 5 = -2, not 3 - 2 =
    // 1.
    EXPECT_EQ(inverted.happy(), -2);
}
