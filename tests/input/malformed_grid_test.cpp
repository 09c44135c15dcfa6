// Whatever an organiser's spreadsheet or a wrong file pick hands the readers,
// they must finish and say something.
#include <random>
#include <string>

#include "grid_fixture.h"
#include "test_support.h"

namespace {

std::string randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(byte(generator));
    return bytes;
}

// The blank-line check always closes with a bullet line or its all-clear.
bool endsInVerdict(const std::string& report) {
    const std::string allClear = "No blank lines found. Good job!";
    return (report.size() >= allClear.size() &&
            report.compare(report.size() - allClear.size(), allClear.size(), allClear) == 0) ||
           (!report.empty() && report.back() == '\n' &&
            report.find("delete the empty line.\n") != std::string::npos);
}

class MalformedGrid : public RunStateTest {};

}  // namespace

TEST_F(MalformedGrid, ReadersFinishWithAVerdict) {
    const char nulBytes[] = "\0\0,\0,\0\n\0*\0,\r\0\n,\0";
    const std::string nulRows(nulBytes, sizeof nulBytes - 1);
    const std::string tenMegabyteLine(10 * 1024 * 1024, 'x');
    struct Case { std::string name, participants, trackA, trackB; } cases[] = {
        {"empty files", "", "", ""},
        {"binary", randomBytes(64 * 1024, 1), randomBytes(64 * 1024, 2), randomBytes(64 * 1024, 3)},
        {"NUL bytes", nulRows, nulRows, nulRows},
        {"only CRs", std::string(1000, '\r'), "h\n" + std::string(1000, '\r'), "\r\n\r\n\r"},
        {"only commas", std::string(5000, ','), "h\n" + std::string(5000, ','), ",\n,\n,"},
        {"only asterisks", "h\n***\n", "h\n*\n**\n***", "h\n*,*,*\n*"},
        {"10 MB line", kParticipantHeader + tenMegabyteLine, kTrackHeader + tenMegabyteLine,
         tenMegabyteLine + "\n" + tenMegabyteLine},
    };
    for (const auto& c : cases) {
        resetRunState();
        useGrids(state, c.participants, c.trackA, c.trackB);
        countLoadAndClean(state);
        const std::string report = takeReport();
        EXPECT_TRUE(endsInVerdict(report)) << c.name;
        EXPECT_GE(tables.numberOfCampers, 0) << c.name;
        EXPECT_GE(tables.numberOfAdults, 0) << c.name;
        EXPECT_GE(tables.numberOfCanceledTrackA, 0) << c.name;
    }
}

TEST_F(MalformedGrid, TenMegabyteLineIsOneRow) {
    const std::string name(10 * 1024 * 1024, 'x');
    useGrids(state, kParticipantHeader + name + ",F,7,,,,,,,,\n", kTrackHeader + name + ",1,2\n",
             kTrackHeader);
    EXPECT_EQ(countLoadAndClean(state), 0);
    ASSERT_EQ(tables.numberOfCampers, 1);
    EXPECT_EQ(tables.campers[1].name().size(), name.size());
    ASSERT_EQ(tables.numberOfTrackA, 1);
    EXPECT_EQ(tables.trackAs[1].max(), 2);
}

TEST_F(MalformedGrid, MillionEmptyLinesAreCountedAndTrimmedAway) {
    const std::string emptyLines(1000 * 1000, '\n');
    // The camper table for a million rows is large; the census alone shows
    // the participant grid is counted line by line.
    useGrids(state, kParticipantHeader + emptyLines, kTrackHeader, kTrackHeader);
    ASSERT_EQ(census(state), 0);
    EXPECT_EQ(tables.numberOfCampers, 1000 * 1000);

    resetRunState();
    useGrids(state, kParticipantHeader, kTrackHeader + "Archery,4,12\n" + emptyLines,
             kTrackHeader + emptyLines + "*Drama,1,2\n");
    EXPECT_EQ(countLoadAndClean(state), 0);
    EXPECT_EQ(tables.numberOfTrackA, 1);
    // Every open entry was read past the end: the only row is canceled.
    EXPECT_EQ(tables.numberOfTrackB, 0);
    ASSERT_EQ(tables.numberOfCanceledTrackB, 1);
    // The clean-up takes the first line feed for the mark.
    EXPECT_EQ(tables.canceledTrackBs[1].name(),
              std::string(emptyLines.size() - 1, '\n') + "*Drama");
    EXPECT_EQ(takeReport().substr(0, 20), "Loading participants");
}
