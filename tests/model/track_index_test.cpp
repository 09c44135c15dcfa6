/*
 * Checks that TrackIndex finds the same entries as a plain walk with caseInsCompare, and that the
 * byte folding agrees with toupper. A name leads to an integer key through find or keyOf, and the
 * key leads to entry numbers, counted from 1, through entriesOf and firstEntryOf. For a name it
 * has not met, find returns kUnknown, while keyOf adds a key that has no entries.
 */
#include "model/track_index.h"

#include <cctype>
#include <clocale>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "model/compare.h"
#include "model/name_fold.h"

namespace {

// Element 0 stays unnamed because entries count from 1, hence the extra element.
std::unique_ptr<track[]> tableOf(const std::vector<std::string>& names) {
    std::unique_ptr<track[]> table(new track[names.size() + 1]);
    for (std::size_t i = 0; i < names.size(); ++i) table[i + 1].addNewTrack(names[i], 0, 9);
    return table;
}

TEST(NameFold, AgreesWithTheCLibrarysToupperOnEveryByte) {
    // toupper depends on the locale, so the comparison holds only in "C"; passing nullptr asks for
    // the locale without changing it.
    ASSERT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
    for (int a = 0; a < 256; ++a) {
        ASSERT_EQ(foldedByte(static_cast<unsigned char>(a)), std::toupper(a)) << a;
        for (int b = 0; b < 256; ++b) {
            // Where char is signed, bytes from 128 up arrive here as negative values, and they
            // must fold correctly too.
            ASSERT_EQ(caseInsCharCompareN(static_cast<char>(a), static_cast<char>(b)),
                      std::toupper(a) == std::toupper(b))
                << a << " / " << b;
        }
    }
}

// Lengths around the eight bytes the name hash folds at once, and a letter
// case change in each part of the name.
TEST(TrackIndex, FindsEveryEntryThatCaseInsCompareWouldMatchInTableOrder) {
    // Only ASCII letters fold: "CAF\xC3\x89" must not find entry 5, whose last byte is A9. The
    // empty name is an entry like the others.
    const std::vector<std::string> names = {
        "Archery",          "Rock Climbing", "ARCHERY",           "Creative Writing 2",
        "Caf\xC3\xA9",      "",              "rock climbinG",     "Creative Writing 3",
        "archery ",         "Juggling",      "\xE9t\xE9",         "Stargazing at 9pm!",
    };
    std::unique_ptr<track[]> table = tableOf(names);
    const TrackIndex index(table.get(), static_cast<int>(names.size()));
    const std::vector<std::string> asked = {
        "archery",  "ROCK CLIMBING",      "creative writing 2", "CREATIVE WRITING 2 ",
        "CAF\xC3\x89", "caf\xC3\xA9",     "",                   "JUGGLINg",
        "\xC9T\xC9",   "STARGAZING AT 9PM!", "Stargazing at 9pm?", "Soccer", "blank"};
    for (const std::string& name : asked) {
        std::vector<int> walked;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (caseInsCompare(names[i], name)) walked.push_back(static_cast<int>(i) + 1);
        }
        int key = index.find(name);
        EXPECT_EQ(index.entriesOf(key), walked) << name;
        EXPECT_EQ(index.firstEntryOf(key), walked.empty() ? 0 : walked.front()) << name;
        EXPECT_EQ(key == TrackIndex::kUnknown, walked.empty()) << name;
    }
    // Twelve entries, less the two that repeat a name in another letter case.
    EXPECT_EQ(index.trackNameCount(), 10);
    EXPECT_EQ(index.keyOfEntry(3), index.keyOfEntry(1));
    EXPECT_EQ(index.keyOfEntry(7), index.keyOfEntry(2));
}

TEST(TrackIndex, GivesOtherNamesKeysOfTheirOwnThatNameNoEntry) {
    std::unique_ptr<track[]> table = tableOf({"Drama", "Soccer"});
    TrackIndex index(table.get(), 2);
    int blank = index.keyOf("blank");
    // Keys below trackNameCount belong to names in the table.
    EXPECT_GE(blank, index.trackNameCount());
    EXPECT_EQ(index.keyOf("BLANK"), blank);
    EXPECT_EQ(index.find("Blank"), blank);
    EXPECT_NE(index.keyOf("Music"), blank);
    EXPECT_TRUE(index.entriesOf(blank).empty());
    EXPECT_EQ(index.firstEntryOf(blank), 0);
    EXPECT_EQ(index.keyOf("SOCCER"), index.keyOfEntry(2));
    // Drama, Soccer, "blank" and "Music"; asking again in another letter case adds no key.
    EXPECT_EQ(index.keyCount(), 4);
}

TEST(TrackIndex, EmptyTableKnowsNoName) {
    // With a size of 0 there is no entry to read, so the table may be null.
    const TrackIndex index(nullptr, 0);
    EXPECT_EQ(index.find("Drama"), TrackIndex::kUnknown);
    EXPECT_TRUE(index.entriesOf(TrackIndex::kUnknown).empty());
    EXPECT_EQ(index.trackNameCount(), 0);
}

}  // namespace
