/*
 * Checks the keys that stand for track names, so that code can compare keys instead of folding and
 * comparing text. One small camp with mixed spellings is keyed, and the keys are held against
 * caseInsCompare, against the canceled tables and against a fresh keying after campers move. The
 * last test covers when kept keys are reused and when new ones are built.
 */
#include "model/camp_keys.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camp_tables.h"
#include "model/compare.h"

namespace {

// Names in several letter cases, "blank" in two spellings, a name only the
// other slot offers, one only a canceled table has and one nobody offers.
Camp mixedCamp() {
    Camp camp;
    camp.trackAs = {{"Archery", 0, 9}, {"Drama", 0, 9}, {"ARCHERY", 0, 9}};
    camp.trackBs = {{"Soccer", 0, 9}, {"drama", 0, 9}};
    camp.canceledTrackAs = {{"Chess", 0, 9}, {"chess", 0, 9}};
    camp.canceledTrackBs = {{"archery", 0, 9}};
    camp.campers = {{"Ann", "archery", "DRAMA", "blank", "Blank", "Chess"},
                    {"Bob", "Soccer", "Yoga", "soccer", "blank", "Archery"}};
    return camp;
}

TEST(CampKeys, EqualKeysAreExactlyTheNamesThatMeetUnderCaseInsCompare) {
    CampTables tables;
    buildCamp(tables, mixedCamp());
    const CampKeys keys(tables);
    // Compares each choice of both campers with each other one in both slots: ten by ten pairs,
    // twice. Campers and choices count from 1, but the choice arrays of the keys from 0, hence p -
    // 1.
    for (int c = 1; c <= 2; ++c) {
        for (int p = 1; p <= camper::kChoices; ++p) {
            for (int slot : {kSlotA, kSlotB}) {
                for (int c2 = 1; c2 <= 2; ++c2) {
                    for (int p2 = 1; p2 <= camper::kChoices; ++p2) {
                        const std::string a(tables.campers[c].choiceAt(p));
                        const std::string b(tables.campers[c2].choiceAt(p2));
                        EXPECT_EQ(keys.camperAt(c).choice[slot][p - 1] ==
                                      keys.camperAt(c2).choice[slot][p2 - 1],
                                  caseInsCompare(a, b))
                            << a << " / " << b;
                    }
                }
            }
        }
    }
    const CamperKeys& ann = keys.camperAt(1);
    // Ann wrote "archery" and the table has "Archery" and "ARCHERY"; the three share one key.
    EXPECT_EQ(ann.choice[kSlotA][0], keys.index(kSlotA).find("Archery"));
    EXPECT_TRUE(keys.isTrackName(kSlotA, ann.choice[kSlotA][1]));   // DRAMA
    EXPECT_TRUE(keys.isTrackName(kSlotB, ann.choice[kSlotB][1]));
    EXPECT_FALSE(keys.isTrackName(kSlotB, ann.choice[kSlotB][0]));  // archery: canceled in B
    EXPECT_EQ(keys.canceledEntries(kSlotB, ann.choice[kSlotB][0]), 1);
    // Entries are counted, not distinct names: "Chess" and "chess" make 2.
    EXPECT_EQ(keys.canceledEntries(kSlotA, ann.choice[kSlotA][4]), 2);  // Chess twice
    EXPECT_EQ(keys.canceledEntries(kSlotA, ann.choice[kSlotA][0]), 0);
    // Only the exact lower-case word is the blank mark; both spellings fold alike.
    EXPECT_TRUE(ann.choiceIsBlank(3));
    // Choice 4 is "Blank", which is not the mark although it has the blank key, as the next check
    // shows. A key alone therefore cannot tell whether a choice is blank. choiceIsBlank counts
    // choices from 1.
    EXPECT_FALSE(ann.choiceIsBlank(4));
    EXPECT_EQ(ann.choice[kSlotA][3], keys.blankKey(kSlotA));
    EXPECT_EQ(ann.choice[kSlotB][2], keys.blankKey(kSlotB));
    const CamperKeys& bob = keys.camperAt(2);
    EXPECT_FALSE(keys.isTrackName(kSlotA, bob.choice[kSlotA][1]));  // Yoga: nowhere
    EXPECT_EQ(keys.canceledEntries(kSlotA, bob.choice[kSlotA][1]), 0);
}

TEST(CampKeys, HeldTracksFollowTheRecordsMoves) {
    CampTables tables;
    buildCamp(tables, mixedCamp());
    CampKeys keys(tables);
    // A camper starts on its first choice in both slots.
    EXPECT_EQ(keys.camperAt(1).held[kSlotA][kSlotB], keys.camperAt(1).choice[kSlotB][0]);
    // bumpTrackA counts from the second choice, so 1 means the third choice and 3 the fifth, while
    // holdChoice takes the choice's own number. The keys do not notice a change to the record, so
    // each move needs its matching hold call.
    tables.campers[1].bumpTrackA(1);  // third choice: "blank"
    keys.holdChoice(1, kSlotA, 3);
    tables.campers[2].assignTrackB("blank", 0);
    keys.holdBlank(2, kSlotB);
    tables.campers[2].bumpTrackA(3);  // fifth choice: "Archery"
    keys.holdChoice(2, kSlotA, 5);
    // Keys built from the moved records show what the step-by-step updates must have led to.
    const CampKeys fresh(tables);
    for (int c = 1; c <= 2; ++c) {
        EXPECT_EQ(keys.camperAt(c).held, fresh.camperAt(c).held) << c;
        EXPECT_EQ(keys.camperAt(c).heldIsBlank, fresh.camperAt(c).heldIsBlank) << c;
    }
    // Makes sure that blanks were really held, since two equal but wrong flags would pass the
    // comparison above.
    EXPECT_TRUE(keys.camperAt(1).heldIsBlank[kSlotA]);
    EXPECT_TRUE(keys.camperAt(2).heldIsBlank[kSlotB]);
}

TEST(CampKeys, StagesKeyTablesAfreshUnlessTheKeptKeysFitTheirCounts) {
    CampTables tables;
    buildCamp(tables, mixedCamp());
    std::unique_ptr<CampKeys> built;
    // keysOf returns the keys kept in the tables if they fit, and otherwise builds new ones into
    // the second argument, which must outlive the returned reference.
    const CampKeys* used = &keysOf(tables, built);
    EXPECT_EQ(used, built.get());  // none kept
    tables.keys = std::make_unique<CampKeys>(tables);
    // Emptied so that the check for nullptr below proves that nothing was built.
    built.reset();
    EXPECT_EQ(&keysOf(tables, built), tables.keys.get());
    EXPECT_EQ(built, nullptr);
    // The kept keys still cover two campers and no longer fit, so keysOf builds a set for one.
    tables.numberOfCampers = 1;  // counts lowered after keying
    used = &keysOf(tables, built);
    EXPECT_EQ(used, built.get());
    EXPECT_EQ(built->camperCount(), 1);
    // New tables drop the kept keys, which described the old ones.
    tables.createTables();
    EXPECT_EQ(tables.keys, nullptr);
}

}  // namespace
