#include "input/cleanup.h"

#include <memory>
#include <string>
#include <vector>

#include "grid_fixture.h"
#include "model/run_state.h"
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
    std::unique_ptr<camper[]> table(new camper[3]);
    table[1].addNewCamper("Ann ", "F ", "7 ", "Grace ", "Lee ", "Drama ", " Archery",
                          "Soccer  ", "   ", "Music\t ");
    table[2].addNewCamper("Ben", "M", "8", "", "", "Art", "Bow ", "", "", "");
    table[2].bumpTrackA(0);  // already moved: an unchanged choice 1 must not reset it
    std::unique_ptr<camper[]> adultTable = campersNamed({"Dee"});
    adultTable[1].setTrack("C2", "Drama  ");
    numberOfCampers = 2;
    numberOfAdults = 1;
    deleteTrailingSpacesAndAsterisks(nullptr, nullptr, table.get(), nullptr, nullptr);

    EXPECT_EQ((Names{table[1].getC1(), table[1].getC2(), table[1].getC3(), table[1].getC4(),
                     table[1].getC5()}),
              (Names{"Drama", " Archery", "Soccer", "", "Music\t"}));
    EXPECT_EQ(table[1].currentTrackA(), "Drama");
    EXPECT_EQ(table[1].currentTrackB(), "Drama");
    EXPECT_EQ((Names{table[1].name(), table[1].getGender(), table[1].getGrade(),
                     table[1].getChurch(), table[1].getBibleStudy()}),
              (Names{"Ann ", "F ", "7 ", "Grace ", "Lee "}));
    EXPECT_EQ(table[2].getC2(), "Bow");
    EXPECT_EQ(table[2].currentTrackA(), "Bow ");  // moved before the clean-up
    EXPECT_EQ(adultTable[1].getC2(), "Drama  ");
}

TEST_F(Cleanup, TrimsTrackNamesAndDropsTheCanceledMark) {
    auto open = tracksNamed({"Archery  ", " Archery", "   ", "Art\t ", "Dr ama"});
    auto canceled = tracksNamed({"*Archery", "*Archery ", "* Archery", "Archery*", "\n*Art",
                                 "*", "#Drama "});
    auto uncounted = tracksNamed({"Soccer "});
    numberOfTrackA = 5;
    numberOfTrackB = 0;
    numberOfCanceledTrackA = 0;
    numberOfCanceledTrackB = 7;
    deleteTrailingSpacesAndAsterisks(open.get(), uncounted.get(), nullptr, uncounted.get(),
                                     canceled.get());
    EXPECT_EQ(namesOf(open.get(), 5), (Names{"Archery", " Archery", "", "Art\t", "Dr ama"}));
    EXPECT_EQ(namesOf(canceled.get(), 7),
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
        auto a = tracksNamed(c.names);
        auto b = tracksNamed(c.names);
        auto campersTable = campersNamed(c.names);
        auto adultTable = campersNamed(c.names);
        numberOfTrackA = numberOfTrackB = numberOfCampers = numberOfAdults = count;
        numberOfCanceledTrackA = numberOfCanceledTrackB = count;
        endingBlanks(a.get(), b.get(), campersTable.get(), adultTable.get());
        EXPECT_EQ(numberOfTrackA, c.kept) << count;
        EXPECT_EQ(numberOfTrackB, c.kept) << count;
        EXPECT_EQ(numberOfCampers, c.kept) << count;
        EXPECT_EQ(numberOfAdults, c.kept) << count;
        EXPECT_EQ(numberOfCanceledTrackA, count);
        EXPECT_EQ(numberOfCanceledTrackB, count);
    }
}

TEST_F(Cleanup, EndingBlanksHasNoSweepLimitAndTablesTrimApart) {
    Names many(500, "");
    many[0] = "Ann";
    auto a = tracksNamed(many);
    auto b = tracksNamed({"Archery"});
    auto campersTable = campersNamed({"Ann", "\n", ""});
    numberOfTrackA = 500;
    numberOfTrackB = 1;
    numberOfCampers = 3;
    numberOfAdults = 0;
    endingBlanks(a.get(), b.get(), campersTable.get(), nullptr);
    EXPECT_EQ(numberOfTrackA, 1);
    EXPECT_EQ(numberOfTrackB, 1);
    EXPECT_EQ(numberOfCampers, 1);
    EXPECT_EQ(numberOfAdults, 0);
}

TEST_F(Cleanup, AnyLinesBlankNamesEachGridOnceInOrder) {
    const std::string head = "\nChecking for blank lines in data ...\n-----------------------\n";
    const std::string bulletA = "\xE2\x80\xA2 Please open the track A grid and delete the empty line.\n";
    const std::string bulletB = "\xE2\x80\xA2 Please open the track B grid and delete the empty line.\n";
    const std::string bulletP =
        "\xE2\x80\xA2 Please open the participant grid and delete the empty line.\n";
    struct Case {
        Names trackA, trackB, campers, adults;
        int result;
        std::string report;
    } cases[] = {
        {{"Art"}, {"Art"}, {"Ann"}, {"Dee"}, 0, head + "No blank lines found. Good job!"},
        {{"", "Art"}, {}, {""}, {}, 0, head + "No blank lines found. Good job!"},
        {{"\nArt", "\n\nBow"}, {"Art"}, {"Ann"}, {}, 1, head + bulletA},
        {{"Art"}, {"Art", "x\ny"}, {"Ann"}, {}, 1, head + bulletB},
        {{"\nArt"}, {"\nArt"}, {"\nAnn", "\nBen"}, {"\nDee"}, 3, head + bulletA + bulletB + bulletP},
        {{"Art"}, {"Art"}, {"Ann"}, {"\nDee"}, 1, head + bulletP},  // adults are looked at too
        {{"Art"}, {"Art"}, {"Ann", "\nBen"}, {"\nDee"}, 1, head + bulletP},
        {{"Art"}, {"Art"}, {"Ann\r"}, {}, 0, head + "No blank lines found. Good job!"},
    };
    for (const auto& c : cases) {
        auto a = tracksNamed(c.trackA);
        auto b = tracksNamed(c.trackB);
        auto campersTable = campersNamed(c.campers);
        adults = campersNamed(c.adults);
        numberOfTrackA = static_cast<int>(c.trackA.size());
        numberOfTrackB = static_cast<int>(c.trackB.size());
        numberOfCampers = static_cast<int>(c.campers.size());
        numberOfAdults = static_cast<int>(c.adults.size());
        EXPECT_EQ(anyLinesBlank(campersTable.get(), a.get(), b.get()), c.result);
        EXPECT_EQ(takeReport(), c.report);
    }
}

TEST_F(Cleanup, AnyLinesBlankLooksOnlyAtCountedEntries) {
    auto a = tracksNamed({"Art", "\nBow"});
    auto campersTable = campersNamed({"Ann", "\nBen"});
    adults = campersNamed({"\nDee"});
    numberOfTrackA = 1;
    numberOfTrackB = 0;
    numberOfCampers = 1;
    numberOfAdults = 0;
    EXPECT_EQ(anyLinesBlank(campersTable.get(), a.get(), nullptr), 0);
}

// The three stages over whole grids, as the check run meets them.
class CleanupOfLoadedGrids : public RunStateTest {
protected:
    TempDir dir_;
};

TEST_F(CleanupOfLoadedGrids, EmptyLinesAreTrimmedAtTheEndAndReportedInside) {
    const std::string row = ",F,7,,,Art,Bow,Eco,Fun,Gym,\n";
    struct Case {
        std::string trackA, participants;
        Names open, campers;
        bool trackAReported, participantsReported;
    } cases[] = {
        // Two empty lines at the end: nothing left to report.
        {"Archery,4,12\nDrama,3,9\n\n\n", "", {"Archery", "Drama"}, {}, false, false},
        // An empty line between the first and second of three rows.
        {"Archery,4,12\n\nDrama,3,9\nSoccer,5,15\n", "", {"Archery", "\nDrama", "Soccer"}, {},
         true, false},
        // An empty line right before the last row: that row stays and is reported.
        {"Archery,4,12\nDrama,3,9\n\nSoccer,5,15\n", "", {"Archery", "Drama", "\nSoccer"}, {},
         true, false},
        // The same saved on Windows.
        {"Archery,4,12\r\nDrama,3,9\r\n\r\n\r\n", "", {"Archery", "Drama"}, {}, false, false},
        {"Archery,4,12\r\n\r\nDrama,3,9\r\n", "", {"Archery", "\nDrama"}, {}, true, false},
        // Comma-only rows at the end of the participant grid are dropped.
        {"", "Ann" + row + ",,,,,,,,,,\n,,,,,,,,,,,,\n,,,,,,,,,,,\n", {}, {"Ann"}, false, false},
        {"", "Ann" + row + "\nBen" + row, {}, {"Ann", "\nBen"}, false, true},
        {"", "\n\n", {}, {}, false, false},
    };
    for (const auto& c : cases) {
        resetRunState();
        useGrids(dir_, kParticipantHeader + c.participants, kTrackHeader + c.trackA, kTrackHeader);
        int blankGrids = countLoadAndClean();
        EXPECT_EQ(namesOf(trackAs.get(), numberOfTrackA), c.open) << c.trackA;
        EXPECT_EQ(namesOf(campers.get(), numberOfCampers), c.campers) << c.participants;
        EXPECT_EQ(blankGrids, int(c.trackAReported) + int(c.participantsReported));
        const std::string report = takeReport();
        EXPECT_EQ(report.find("track A grid") != std::string::npos, c.trackAReported);
        EXPECT_EQ(report.find("participant grid") != std::string::npos, c.participantsReported);
    }
}

TEST_F(CleanupOfLoadedGrids, CanceledRowAfterAnEmptyLineKeepsItsMarkUnreported) {
    useGrids(dir_, kParticipantHeader, kTrackHeader + "Archery,4,12\n\n*Drama,3,9\n", kTrackHeader);
    EXPECT_EQ(countLoadAndClean(), 0);
    EXPECT_EQ(namesOf(canceledTrackAs.get(), numberOfCanceledTrackA), (Names{"*Drama"}));
    EXPECT_EQ(namesOf(trackAs.get(), numberOfTrackA), (Names{"Archery"}));
}

TEST_F(CleanupOfLoadedGrids, WindowsGridsCleanUpLikeAnyOther) {
    participantFile = fixturePath("input/fixtures/participants_windows.csv");
    trackAfile = fixturePath("input/fixtures/track_a_windows.csv");
    trackBfile = fixturePath("input/fixtures/track_b_windows.csv");
    EXPECT_EQ(countLoadAndClean(), 0);
    EXPECT_EQ(namesOf(trackAs.get(), numberOfTrackA), (Names{"Archery", "Caf\xE9", "Soccer"}));
    EXPECT_EQ(namesOf(trackBs.get(), numberOfTrackB), (Names{"Caf\xE9", "Drama", "Soccer"}));
    EXPECT_EQ(namesOf(canceledTrackAs.get(), numberOfCanceledTrackA), (Names{"Drama"}));
    EXPECT_EQ(namesOf(canceledTrackBs.get(), numberOfCanceledTrackB), (Names{"Archery"}));
    EXPECT_EQ(namesOf(campers.get(), numberOfCampers), (Names{"Ren\xE9" "e", "Tom\rTim"}));
    EXPECT_EQ(campers[1].currentTrackA(), "Archery");
    EXPECT_EQ(campers[2].getC2(), "Drama");
    EXPECT_EQ(namesOf(adults.get(), numberOfAdults), (Names{"Mr. M\xFCller"}));
}
