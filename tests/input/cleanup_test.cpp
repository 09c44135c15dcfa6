#include "input/cleanup.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "grid_fixture.h"
#include "test_support.h"

namespace {

using Names = std::vector<std::string>;

// Tables as the loaders leave them, entry 0 unused.
std::unique_ptr<track[]> tracksNamed(const Names& names) {
    std::unique_ptr<track[]> table(new track[names.size() + 1]);
    for (std::size_t i = 0; i < names.size(); ++i) table[i + 1].addNewTrack(names[i], 1, 9);
    return table;
}

std::unique_ptr<camper[]> campersNamed(const Names& names) {
    std::unique_ptr<camper[]> table(new camper[names.size() + 1]);
    for (std::size_t i = 0; i < names.size(); ++i) {
        table[i + 1].addNewCamper(names[i], "F", "7", "", "", "Art", "Bow", "", "", "");
    }
    return table;
}

class Cleanup : public RunStateTest {};

}  // namespace

TEST_F(Cleanup, RemovesTrailingBlanksFromChoicesAndChangedChoicesOnly) {
    tables.campers.reset(new camper[3]);
    camper* table = tables.campers.get();
    table[1].addNewCamper("Ann ", "F ", "7 ", "Grace ", "Lee ", "Drama ", " Archery",
                          "Soccer  ", "   ", "Music\t ");
    table[2].addNewCamper("Ben", "M", "8", "", "", "Art", "Bow ", "", "", "");
    table[2].bumpTrackA(0);  // already moved: an unchanged choice 1 must not reset it
    tables.adults = campersNamed({"Dee"});
    camper* adultTable = tables.adults.get();
    adultTable[1].setTrack("C2", "Drama  ");
    tables.numberOfCampers = 2;
    tables.numberOfAdults = 1;
    deleteTrailingSpacesAndAsterisks(tables);

    using Views = std::vector<std::string_view>;
    EXPECT_EQ((Views{table[1].getC1(), table[1].getC2(), table[1].getC3(), table[1].getC4(),
                     table[1].getC5()}),
              (Views{"Drama", " Archery", "Soccer", "", "Music\t"}));
    EXPECT_EQ(table[1].currentTrackA(), "Drama");
    EXPECT_EQ(table[1].currentTrackB(), "Drama");
    EXPECT_EQ((Views{table[1].name(), table[1].getGender(), table[1].getGrade(),
                     table[1].getChurch(), table[1].getBibleStudy()}),
              (Views{"Ann ", "F ", "7 ", "Grace ", "Lee "}));
    EXPECT_EQ(table[2].getC2(), "Bow");
    EXPECT_EQ(table[2].currentTrackA(), "Bow ");  // moved before the clean-up
    EXPECT_EQ(adultTable[1].getC2(), "Drama  ");
}

TEST_F(Cleanup, TrimsTrackNamesAndDropsTheCanceledMark) {
    tables.trackAs = tracksNamed({"Archery  ", " Archery", "   ", "Art\t ", "Dr ama"});
    tables.canceledTrackBs =
        tracksNamed({"*Archery", "*Archery ", "* Archery", "Archery*", "\n*Art", "*", "#Drama "});
    tables.trackBs = tracksNamed({"Soccer "});
    const track* open = tables.trackAs.get();
    const track* canceled = tables.canceledTrackBs.get();
    const track* uncounted = tables.trackBs.get();
    tables.numberOfTrackA = 5;
    tables.numberOfTrackB = 0;
    tables.numberOfCanceledTrackA = 0;
    tables.numberOfCanceledTrackB = 7;
    deleteTrailingSpacesAndAsterisks(tables);
    EXPECT_EQ(namesOf(open, 5), (Names{"Archery", " Archery", "", "Art\t", "Dr ama"}));
    EXPECT_EQ(namesOf(canceled, 7),
              (Names{"Archery", "Archery", " Archery", "rchery*", "*Art", "", "Drama"}));
    EXPECT_EQ(uncounted[1].name(), "Soccer ");
    EXPECT_EQ(open[1].min(), 1);
    EXPECT_EQ(open[1].max(), 9);
}

TEST_F(Cleanup, EndingBlanksDropsOnlyEmptyOrLineFeedOnlyEnds) {
    struct Case { Names names; int kept; } cases[] = {
        {{}, 0},
        {{"Ann", "", "\n", "\n\n"}, 1},
        {{"Ann", "\nBen"}, 2},   // a real row after an empty line stays
        {{"Ann", "\nBen", ""}, 2},
        {{"", "\n", ""}, 0},     // never below 0
        {{"Ann", " "}, 2},       // a blank is a name for this purpose
        {{"", "Ann", ""}, 2},    // only the end is trimmed
        {{"Ann", "\r"}, 2},
    };
    for (const auto& c : cases) {
        const int count = static_cast<int>(c.names.size());
        tables.trackAs = tracksNamed(c.names);
        tables.trackBs = tracksNamed(c.names);
        tables.campers = campersNamed(c.names);
        tables.adults = campersNamed(c.names);
        tables.numberOfTrackA = tables.numberOfTrackB = tables.numberOfCampers =
            tables.numberOfAdults = count;
        tables.numberOfCanceledTrackA = tables.numberOfCanceledTrackB = count;
        endingBlanks(tables);
        EXPECT_EQ(tables.numberOfTrackA, c.kept) << count;
        EXPECT_EQ(tables.numberOfTrackB, c.kept) << count;
        EXPECT_EQ(tables.numberOfCampers, c.kept) << count;
        EXPECT_EQ(tables.numberOfAdults, c.kept) << count;
        EXPECT_EQ(tables.numberOfCanceledTrackA, count);
        EXPECT_EQ(tables.numberOfCanceledTrackB, count);
    }
}

TEST_F(Cleanup, EndingBlanksHasNoSweepLimitAndTablesTrimApart) {
    Names many(500, "");
    many[0] = "Ann";
    tables.trackAs = tracksNamed(many);
    tables.trackBs = tracksNamed({"Archery"});
    tables.campers = campersNamed({"Ann", "\n", ""});
    tables.numberOfTrackA = 500;
    tables.numberOfTrackB = 1;
    tables.numberOfCampers = 3;
    tables.numberOfAdults = 0;
    endingBlanks(tables);
    EXPECT_EQ(tables.numberOfTrackA, 1);
    EXPECT_EQ(tables.numberOfTrackB, 1);
    EXPECT_EQ(tables.numberOfCampers, 1);
    EXPECT_EQ(tables.numberOfAdults, 0);
}

TEST_F(Cleanup, AnyLinesBlankNamesEachGridOnceInOrder) {
    const std::string head = "\nChecking for blank lines in data ...\n-----------------------\n";
    const std::string bulletA =
        "\xE2\x80\xA2 Please open the track A grid and delete the empty line.\n";
    const std::string bulletB =
        "\xE2\x80\xA2 Please open the track B grid and delete the empty line.\n";
    const std::string bulletP =
        "\xE2\x80\xA2 Please open the participant grid and delete the empty line.\n";
    // Tables built in memory put entry N on line N + 1, as a grid of those
    // rows would.
    auto line = [](int number) { return "  (line " + std::to_string(number) + ")\n"; };
    struct Case {
        Names trackA, trackB, campers, adults;
        int result;
        std::string report;
    } cases[] = {
        {{"Art"}, {"Art"}, {"Ann"}, {"Dee"}, 0, head + "No blank lines found. Good job!"},
        {{"", "Art"}, {}, {""}, {}, 0, head + "No blank lines found. Good job!"},
        {{"\nArt", "\n\nBow"}, {"Art"}, {"Ann"}, {}, 1, head + bulletA + line(2)},
        {{"Art"}, {"Art", "x\ny"}, {"Ann"}, {}, 1, head + bulletB + line(3)},
        {{"\nArt"},
         {"\nArt"},
         {"\nAnn", "\nBen"},
         {"\nDee"},
         3,
         head + bulletA + line(2) + bulletB + line(2) + bulletP + line(2)},
        // Adults are looked at too, after the campers.
        {{"Art"}, {"Art"}, {"Ann"}, {"Dee", "\nEd"}, 1, head + bulletP + line(3)},
        {{"Art"}, {"Art"}, {"Ann", "\nBen"}, {"\nDee"}, 1, head + bulletP + line(3)},
        {{"Art"}, {"Art"}, {"Ann\r"}, {}, 0, head + "No blank lines found. Good job!"},
    };
    for (const auto& c : cases) {
        tables.trackAs = tracksNamed(c.trackA);
        tables.trackBs = tracksNamed(c.trackB);
        tables.campers = campersNamed(c.campers);
        tables.adults = campersNamed(c.adults);
        tables.numberOfTrackA = static_cast<int>(c.trackA.size());
        tables.numberOfTrackB = static_cast<int>(c.trackB.size());
        tables.numberOfCampers = static_cast<int>(c.campers.size());
        tables.numberOfAdults = static_cast<int>(c.adults.size());
        EXPECT_EQ(anyLinesBlank(tables, window), c.result);
        EXPECT_EQ(takeReport(), c.report);
    }
}

TEST_F(Cleanup, AnyLinesBlankLooksOnlyAtCountedEntries) {
    tables.trackAs = tracksNamed({"Art", "\nBow"});
    tables.campers = campersNamed({"Ann", "\nBen"});
    tables.adults = campersNamed({"\nDee"});
    tables.numberOfTrackA = 1;
    tables.numberOfTrackB = 0;
    tables.numberOfCampers = 1;
    tables.numberOfAdults = 0;
    EXPECT_EQ(anyLinesBlank(tables, window), 0);
}

// The three stages over whole grids, as the check run meets them.
class CleanupOfLoadedGrids : public RunStateTest {};

// A grid is reported with the line its first record holding a line feed
// began on: the empty line, or the first of several.
TEST_F(CleanupOfLoadedGrids, EmptyLinesAreTrimmedAtTheEndAndReportedInside) {
    const std::string row = ",F,7,,,Art,Bow,Eco,Fun,Gym,\n";
    const std::string adultRow = ",M,adult,,,Art,Bow,Eco,Fun,Gym,\n";
    struct Case {
        std::string trackA, participants;
        Names open, campers;
        int trackALine, participantLine;  // 0: not reported
    } cases[] = {
        // Two empty lines at the end: nothing left to report.
        {"Archery,4,12\nDrama,3,9\n\n\n", "", {"Archery", "Drama"}, {}, 0, 0},
        // An empty line between the first and second of three rows.
        {"Archery,4,12\n\nDrama,3,9\nSoccer,5,15\n", "", {"Archery", "\nDrama", "Soccer"}, {},
         3, 0},
        // An empty line right before the last row: that row stays and is reported.
        {"Archery,4,12\nDrama,3,9\n\nSoccer,5,15\n", "", {"Archery", "Drama", "\nSoccer"}, {},
         4, 0},
        {"Archery,4,12\n\n\nDrama,3,9\nSoccer,5,15\n", "", {"Archery", "\n\nDrama", "Soccer"},
         {}, 3, 0},
        // A canceled row is not looked at, so the open row after the next
        // empty line is the one named.
        {"Archery,4,12\n\n*Drama,3,9\n\nSoccer,5,15\n", "", {"Archery", "\nSoccer"}, {}, 5, 0},
        // The same saved on Windows.
        {"Archery,4,12\r\nDrama,3,9\r\n\r\n\r\n", "", {"Archery", "Drama"}, {}, 0, 0},
        {"Archery,4,12\r\n\r\nDrama,3,9\r\n", "", {"Archery", "\nDrama"}, {}, 3, 0},
        // Comma-only rows at the end of the participant grid are dropped.
        {"", "Ann" + row + ",,,,,,,,,,\n,,,,,,,,,,,,\n,,,,,,,,,,,\n", {}, {"Ann"}, 0, 0},
        {"", "Ann" + row + "\nBen" + row, {}, {"Ann", "\nBen"}, 0, 3},
        // Campers are looked at before adults.
        {"", "Ann" + row + "\nDee" + adultRow + "Ben" + row, {}, {"Ann", "Ben"}, 0, 3},
        {"", "Ann" + row + "\nDee" + adultRow + "\nBen" + row, {}, {"Ann", "\nBen"}, 0, 5},
        {"", "\n\n", {}, {}, 0, 0},
    };
    for (const auto& c : cases) {
        resetRunState();
        useGrids(state, kParticipantHeader + c.participants, kTrackHeader + c.trackA, kTrackHeader);
        int blankGrids = countLoadAndClean(state);
        EXPECT_EQ(namesOf(tables.trackAs.get(), tables.numberOfTrackA), c.open) << c.trackA;
        EXPECT_EQ(namesOf(tables.campers.get(), tables.numberOfCampers), c.campers)
            << c.participants;
        EXPECT_EQ(blankGrids, int(c.trackALine > 0) + int(c.participantLine > 0));
        std::string expected = "-----------------------\n";
        if (c.trackALine > 0) {
            expected += "\xE2\x80\xA2 Please open the track A grid and delete the empty line.\n"
                        "  (line " + std::to_string(c.trackALine) + ")\n";
        }
        if (c.participantLine > 0) {
            expected +=
                "\xE2\x80\xA2 Please open the participant grid and delete the empty line.\n"
                "  (line " + std::to_string(c.participantLine) + ")\n";
        }
        if (blankGrids == 0) expected += "No blank lines found. Good job!";
        const std::string report = takeReport();
        EXPECT_EQ(report.substr(report.find("-----------------------\n")), expected)
            << c.trackA << c.participants;
    }
}

TEST_F(CleanupOfLoadedGrids, CanceledRowAfterAnEmptyLineKeepsItsMarkUnreported) {
    useGrids(state, kParticipantHeader, kTrackHeader + "Archery,4,12\n\n*Drama,3,9\n",
             kTrackHeader);
    EXPECT_EQ(countLoadAndClean(state), 0);
    EXPECT_EQ(namesOf(tables.canceledTrackAs.get(), tables.numberOfCanceledTrackA),
              (Names{"*Drama"}));
    EXPECT_EQ(namesOf(tables.trackAs.get(), tables.numberOfTrackA), (Names{"Archery"}));
}

TEST_F(CleanupOfLoadedGrids, WindowsGridsCleanUpLikeAnyOther) {
    state.participantFile = fixturePath("input/fixtures/participants_windows.csv");
    state.trackAfile = fixturePath("input/fixtures/track_a_windows.csv");
    state.trackBfile = fixturePath("input/fixtures/track_b_windows.csv");
    EXPECT_EQ(countLoadAndClean(state), 0);
    EXPECT_EQ(namesOf(tables.trackAs.get(), tables.numberOfTrackA),
              (Names{"Archery", "Caf\xE9", "Soccer"}));
    EXPECT_EQ(namesOf(tables.trackBs.get(), tables.numberOfTrackB),
              (Names{"Caf\xE9", "Drama", "Soccer"}));
    EXPECT_EQ(namesOf(tables.canceledTrackAs.get(), tables.numberOfCanceledTrackA),
              (Names{"Drama"}));
    EXPECT_EQ(namesOf(tables.canceledTrackBs.get(), tables.numberOfCanceledTrackB),
              (Names{"Archery"}));
    EXPECT_EQ(namesOf(tables.campers.get(), tables.numberOfCampers), (Names{"Ren\xE9"
                                                                            "e",
                                                                            "Tom\rTim"}));
    EXPECT_EQ(tables.campers[1].currentTrackA(), "Archery");
    EXPECT_EQ(tables.campers[2].getC2(), "Drama");
    EXPECT_EQ(namesOf(tables.adults.get(), tables.numberOfAdults), (Names{"Mr. M\xFCller"}));
}
