/*
 * Runs the track checks on small camps built in memory and compares three results: the returned
 * number of fatal problems, the report text and the head counts left in the track tables. The
 * fixture supplies the tables and the window that the checks write to, so a test must build its
 * camp before it calls check and read the report afterwards. An impossible capacity, an unknown or
 * canceled choice and a required cancellation add to the number. Duplicates and likely
 * cancellations are reported without adding.
 */
#include "check/sanitize_tracks.h"

#include "camp_tables.h"
#include "test_support.h"

namespace {

class SanitizeTracks : public RunStateTest {
protected:
    int check() {
        return sanitizeTracks(tables, window);
    }
};

TEST_F(SanitizeTracks, RunsEverySectionInOrderAndCountsOnlyFatalProblems) {
    Camp camp;
    camp.campers = {
        {"Ann", "Archery", "Drama", "Archery", "blank", "blank"},
        {"Bob", "Drama", "Muzic", "Soccer", "blank", "blank"},
        {"Cat", "Soccer", "Drama", "Eco", "blank", "blank"},
    };
    // The minimums 1 + 4 = 5 exceed the 3 campers, and Drama's 3 choices fall short of its minimum
    // of 4, so two sections each find a fatal problem.
    camp.trackAs = {{"Archery", 1, 5}, {"Drama", 4, 5}};
    camp.trackBs = {{"Soccer", 0, 5}};
    camp.canceledTrackAs = {{"Eco", 0, 9}};
    buildCamp(tables, camp);

    // One capacity error, two non-existent choices, one must-cancel track;
    // the duplicate adds nothing.
    EXPECT_EQ(check(), 4);
    EXPECT_EQ(takeReport(),
              "\nReporting counts (check these!) ...\n"
              "-----------------------\n"
              "\xE2\x80\xA2 Counted 3 campers. Hope that's right!\n"
              "\xE2\x80\xA2 Counted 0 non-campers (adults and whatnot). Hope that's right!\n"
              "\xE2\x80\xA2 Counted 2 tracks for track A. Hope that's right.\n"
              "\xE2\x80\xA2 Counted 1 tracks for track B. Hope that's right, too!\n"
              "\n"
              "Checking minimums and maximums ...\n"
              "-----------------------\n"
              "The sum of all the track A minimums is greater than the number of campers. "
              "This makes it impossible to sort.\n"
              "  (the track A minimums add up to 5, and there are 3 campers)\n"
              "\nChecking for campers that have non-existent or duplicate track time choices ...\n"
              "-----------------------\n"
              "\xE2\x80\xA2 Bob has Muzic as his or her second choice.\n"
              "  (line 3 of the participant grid)\n"
              "\xE2\x80\xA2 Cat has Eco as his or her third choice.\n"
              "  (line 4 of the participant grid; Eco is a canceled track)\n"
              "\xE2\x80\xA2 Ann has a duplicate track time selection.\n"
              "  (line 2 of the participant grid: choices 1 and 3 are both Archery)\n"
              "\nChecking for required or likely track time cancellations ...\n"
              "-----------------------\n"
              "\xE2\x80\xA2 You must cancel the track A version of Drama.\n"
              "  (line 3 of the track A grid: 3 choices name it, and its minimum is 4; an * "
              "before its name cancels it)\n");
    // The demand (Archery 2, Drama 3, Soccer 2) is replaced by placed campers.
    EXPECT_EQ(countsOf(tables.trackAs.get(), 2), (std::vector<int>{1, 1}));
    // The tables are read from index 1, so this is Soccer, the first row of track B.
    EXPECT_EQ(tables.trackBs[1].currentCount(), 1);
    // Cat chose Eco, but a canceled track receives nobody.
    EXPECT_EQ(tables.canceledTrackAs[1].currentCount(), 0);
}

TEST_F(SanitizeTracks, AdviceAndDuplicatesAloneStillPass) {
    Camp camp;
    camp.campers = {
        {"Ann", "Archery", "Soccer", "archery", "blank", "blank"},
        {"Bob", "Soccer", "Archery", "blank", "blank", "blank"},
    };
    // Soccer's 2 choices equal its minimum of 2, which earns the "probably" wording and not
    // "must". The minimums add up to 2, no more than the 2 campers.
    camp.trackAs = {{"Archery", 0, 2}, {"Soccer", 2, 2}};
    camp.trackBs = {{"Archery", 0, 2}, {"Soccer", 2, 2}};
    buildCamp(tables, camp);
    EXPECT_EQ(check(), 0);
    std::string report = takeReport();
    EXPECT_NE(report.find("Ann has a duplicate track time selection."), std::string::npos);
    EXPECT_NE(report.find("You probably should cancel the track A version of Soccer."),
              std::string::npos);
    // Each camper ends up in one track in each time, so both tracks hold 1, whatever demand was
    // counted earlier.
    EXPECT_EQ(countsOf(tables.trackBs.get(), 2), (std::vector<int>{1, 1}));
}

}  // namespace
