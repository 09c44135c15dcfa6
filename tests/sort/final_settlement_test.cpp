/*
 * Checks the closing section of the report and the figures handed back with it. The tests put
 * campers on their tracks by hand, recount, run the settlement and compare the text, so no sort
 * round or search runs. The section goes from track counts to campers' problems, then to the
 * number of errors, perhaps a tip, and the average. After an optimal method a line on the choices
 * given follows.
 */
#include "sort/final_settlement.h"

#include <climits>

#include "camp_tables.h"
#include "model/tallies.h"
#include "test_support.h"

namespace {

const std::string kSeparator = "-----------------------\n";
// Starts with a space because the number of errors is put in front of it.
const std::string kFinalErrorsTail =
    " final errors found. This number includes errors regarding overfilled/underfilled "
    "tracks (see above) or campers with unacceptable assignments.\n";
const std::string kTryTheBest =
    "\xE2\x80\xA2 The best assignment may leave fewer problems: tick \"Find the best "
    "assignment\" (mulvo-sort --best) and sort again.\n";

// The tests change the campers directly, so the tallies are out of step until settle recounts
// them.
class FinalSettlement : public RunStateTest {
protected:
    // As after the sort rounds, unless an optimal method placed the campers.
    std::string settle(SortMethod method = SortMethod::StandardRounds) {
        // The recount has to come before the settlement, which reports the counts it finds.
        tracksUpdate(tables);
        figures = giveUp(tables, window, method);
        return takeReport();
    }

    // What the results workbook repeats from the report.
    SortFigures figures;
};

// The nine errors are two lines for tracks outside their bounds and seven for campers. A track
// counts once however far it is off: Canoe lacks two campers but adds one error. Lines on what a
// track could lose or take add nothing.
TEST_F(FinalSettlement, ReportsCountsThenEveryKindOfProblemThenTheAverage) {
    Camp camp;
    camp.trackAs = {{"Archery", 0, 0}, {"Canoe", 2, 5}, {"Drama", 0, 3}};
    camp.trackBs = {{"Zero", 1, 1}, {"Eco", 1, 2}, {"Zilch", 0, 0}};
    camp.canceledTrackAs = {{"Eco", 0, 5}};
    // Both spellings match Cat's Swim, so she gets one line for each entry, and each counts as an
    // error.
    camp.canceledTrackBs = {{"Swim", 0, 5}, {"SWIM", 0, 5}};
    camp.campers = {
        {"Ann", "drama", "Drama", "P", "Q", "R"},    // Drama in A, drama in B
        {"Ben", "Eco", "P", "Q", "R", "S"},          // Eco runs in B, is canceled in A
        {"Cat", "archery", "P", "Swim", "Q", "R"},  // moved onto a canceled Track B
        {"Dan", "blank", "Zero", "P", "Q", "R"},    // no Track A at all
    };
    buildCamp(tables, camp);
    // A bump of 0 puts the camper on the second choice for 1 point, a bump of 1 on the third for 2
    // points. Ann, Cat and Dan then hold 1, 2 and 1, Ben 0, which gives the average of 1.
    tables.campers[1].bumpTrackA(0);
    tables.campers[3].bumpTrackB(1);
    tables.campers[4].bumpTrackB(0);

    EXPECT_EQ(settle(),
              "Reporting final counts!\n" + kSeparator +
                  "\xE2\x80\xA2 Archery - A still has 1 too many campers.\n"
                  "\xE2\x80\xA2 Canoe - A still has 2 too few campers.\n"
                  "\xE2\x80\xA2 Drama - A could lose 1 campers or take 2 campers (has 1).\n"
                  "\xE2\x80\xA2 Zero - B could lose 0 campers or take 0 campers (has 1).\n"
                  "\xE2\x80\xA2 Eco - B could lose 0 campers or take 1 campers (has 1).\n"
                  "\xE2\x80\xA2 Zilch - B could lose 0 campers or take 0 campers (has 0).\n"
                  "\nReporting any final problems with sort ...\n" +
                  kSeparator +
                  "\xE2\x80\xA2 Ann still has the same two tracks. (Drama)\n"
                  "\xE2\x80\xA2 Ben still has the same two tracks. (Eco)\n"
                  "\xE2\x80\xA2 Ben is still assigned to a canceled track A. (Eco)\n"
                  "\xE2\x80\xA2 Cat is still assigned to a canceled track B. (Swim)\n"
                  "\xE2\x80\xA2 Cat is still assigned to a canceled track B. (Swim)\n"
                  "\xE2\x80\xA2 Ann still has no track B. (drama)\n"
                  "\xE2\x80\xA2 Dan still has no track A. (blank)\n"
                  "\xE2\x80\xA2 9" +
                  kFinalErrorsTail + kTryTheBest + "\xE2\x80\xA2 Average Happy Number: 1\n" +
                  kSeparator);
    EXPECT_EQ(figures.finalErrors, 9);
    EXPECT_EQ(figures.averageHappyNumber, "1");
    // The settlement only reports: the counts stay as the recount left them.
    EXPECT_EQ(countsOf(tables.trackAs.get(), 3), (std::vector<int>{1, 0, 1}));
}

// Problems the rounds left may have a better answer; the best assignment's
// own are already the fewest there can be.
TEST_F(FinalSettlement, PointsToTheBestAssignmentAfterRoundsThatLeftProblems) {
    struct Case { const char* what; int maximum; bool sortedInRounds; bool pointed; } cases[] = {
        {"rounds left a track too full", 0, true, true},
        {"the best assignment left it", 0, false, false},
        {"rounds left nothing", 1, true, false},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so each starts from a cleared state.
        resetRunState();
        Camp camp = tracksOnly({{"Archery", 0, c.maximum}}, {{"Drama", 0, 1}});
        camp.campers = {{"Ann", "Archery", "Drama", "P", "Q", "R"}};
        buildCamp(tables, camp);
        // Moves Ann to Drama in Track B; otherwise she would hold Archery twice and add errors of
        // her own.
        tables.campers[1].bumpTrackB(0);
        const std::string report =
            settle(c.sortedInRounds ? SortMethod::StandardRounds : SortMethod::BestTotal);
        // One camper is on Archery, so a maximum of 0 gives one error and a maximum of 1 gives
        // none.
        const std::string errors =
            "\xE2\x80\xA2 " + std::to_string(1 - c.maximum) + kFinalErrorsTail;
        // The average must follow the errors at once when no tip is due, so this also catches a
        // tip that should not be there.
        EXPECT_NE(report.find(errors + (c.pointed ? kTryTheBest : "") +
                              "\xE2\x80\xA2 Average Happy Number: 1\n"),
                  std::string::npos)
            << c.what << "\n" << report;
    }
}

// Bounds an organiser may write at the ends of the 32-bit range: the
// differences wrap around, as they always printed, and are never undefined
// (the sanitizer build checks that).
TEST_F(FinalSettlement, BoundsAtThe32BitLimitsPrintTheirWrappedFigures) {
    // On Wide in Track A, 1 minus the lowest int is 2147483649, which wraps to -2147483647, while
    // the highest int minus 1 is 2147483646 and fits.
    Camp camp = tracksOnly({{"Low", INT_MIN, INT_MIN}, {"Wide", INT_MIN, INT_MAX},
                            {"Top", INT_MAX, INT_MAX}},
                           {{"Wide", 0, INT_MIN}});
    camp.campers = {{"Ann", "Wide", "P", "Q", "R", "S"}};  // on Wide in both slots
    buildCamp(tables, camp);

    std::string counts = settle();
    // Only the count section matters here, so the text is cut before the problems.
    EXPECT_EQ(counts.substr(0, counts.find("\nReporting any")),
              "Reporting final counts!\n" + kSeparator +
                  "\xE2\x80\xA2 Low - A still has -2147483648 too few campers.\n"
                  "\xE2\x80\xA2 Wide - A could lose -2147483647 campers or take 2147483646 "
                  "campers (has 1).\n"
                  "\xE2\x80\xA2 Top - A still has 2147483647 too few campers.\n"
                  "\xE2\x80\xA2 Wide - B still has 2147483647 too few campers.\n");
}

// A stream prints six significant digits and drops trailing zeros: 4 / 3 gives 1.33333 and 4 / 2
// gives 2. With no campers there is nothing to divide by, and the text is n/a.
TEST_F(FinalSettlement, AverageUsesTheStreamsDefaultFormat) {
    struct Case {
        std::vector<int> happyNumbers;
        std::string average;
    } cases[] = {
        {{1, 1, 2}, "1.33333"}, {{1, 1, 2, 3}, "1.75"}, {{2, 2}, "2"},
        {{0, 0, 0}, "0"},       {{8, 7}, "7.5"},        {{}, "n/a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.average);
        resetRunState();
        Camp camp = tracksOnly({{"X", 0, 9}}, {{"X", 0, 9}});
        for (std::size_t i = 0; i < c.happyNumbers.size(); ++i) {
            // All five choices are the same running track, so a bump changes the points and never
            // the track.
            camp.campers.push_back({"C" + std::to_string(i), "X", "X", "X", "X", "X"});
        }
        buildCamp(tables, camp);
        for (std::size_t i = 0; i < c.happyNumbers.size(); ++i) {
            int points = c.happyNumbers[i];
            camper& held = tables.campers[static_cast<int>(i) + 1];
            // A slot holds at most 4 points, so Track A takes the first 4 and Track B the rest.
            // For 7 points Track B is bumped by 2, worth 3, and Track A by 3, worth 4.
            if (points > 4) held.bumpTrackB(points - 5);
            if (points > 0) held.bumpTrackA((points > 4 ? 4 : points) - 1);
        }
        std::string report = settle();
        std::string tail = "\xE2\x80\xA2 Average Happy Number: " + c.average + "\n" + kSeparator;
        // Stops here if the report is too short, as the subtraction below would wrap around.
        ASSERT_GE(report.size(), tail.size());
        EXPECT_EQ(report.substr(report.size() - tail.size()), tail);
        EXPECT_EQ(figures.averageHappyNumber, c.average);
    }
}

// An optimal method's campers hold their own choices, or "blank"; the
// places of each rank over both slots close the section.
TEST_F(FinalSettlement, OptimalMethodsCountTheChoicesGivenLast) {
    Camp camp = tracksOnly({{"Art", 0, 9}, {"Bow", 0, 9}}, {{"Art", 0, 9}, {"Cook", 0, 9}});
    camp.campers = {{"Ann", "Art", "Cook", "P", "Q", "R"},
                    {"Ben", "Q", "Cook", "P", "R", "Bow"},
                    {"Cat", "Cook", "P", "Q", "Art", "R"}};
    camp.adults = 1;
    buildCamp(tables, camp);
    // The second argument is the points, one less than the rank of the choice. The three campers
    // get 1, 5 and 3 points, an average of 3.
    tables.campers[1].assignTrackA("Art", 0);
    tables.campers[1].assignTrackB("Cook", 1);
    tables.campers[2].assignTrackA("Bow", 4);
    tables.campers[2].assignTrackB("Cook", 1);
    // The blank place has 0 points but is no first choice given: the counts add up to five for six
    // places.
    tables.campers[3].assignTrackA("blank", 0);
    tables.campers[3].assignTrackB("Art", 3);

    for (SortMethod method : {SortMethod::BestTotal, SortMethod::Fairest}) {
        std::string report = settle(method);
        const std::string tail =
            "\xE2\x80\xA2 Average Happy Number: 3\n"
            "\xE2\x80\xA2 Choices given: 1st 1, 2nd 2, 3rd 0, 4th 1, 5th 1.\n" +
            kSeparator;
        ASSERT_GE(report.size(), tail.size());
        EXPECT_EQ(report.substr(report.size() - tail.size()), tail);
        EXPECT_EQ(figures.choicesGiven, (ChoicesGiven{1, 2, 0, 1, 1}));
    }
    // The same placements settled as after the rounds give no such line, and the figure from the
    // last method must be gone too.
    EXPECT_EQ(settle().find("Choices given"), std::string::npos);
    EXPECT_FALSE(figures.choicesGiven);
}

}  // namespace
