/*
 * Checks the CSV grid that writeCampersToFile makes from the camp tables, byte for byte, along
 * with the text it reports. Each test sizes the tables, fills records from index 1, picks a
 * destination in a temporary folder and then writes. The cases cover a mixed camp, an empty one
 * and destinations that can't be written.
 */
#include "output/output_grid.h"

#include <filesystem>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Has no line end of its own: each expected row brings a leading newline, so an empty camp's file
// is exactly this text.
const std::string kHeader =
    "Name,Gender,Grade,Church,Bible Study,Choice 1,Choice 2,Choice 3,Choice 4,Choice 5,"
    "Track A,Track B,Happy Number";
const std::string kFailed = "\nOh snap! Couldn't write the output grid file. Fail.\n";

class OutputGrid : public RunStateTest {
protected:
    // Both counts must be set before createTables(), which takes no arguments, and records are
    // filled in only afterwards.
    void makeTables(int campersWanted, int adultsWanted) {
        tables.numberOfCampers = campersWanted;
        tables.numberOfAdults = adultsWanted;
        tables.createTables();
    }
    bool write() { return writeCampersToFile(tables, state.outputFile, window).written; }

    TempDir dir;
};

TEST_F(OutputGrid, WritesCampersThenAdultsWithNoLineEndAfterTheLastRow) {
    makeTables(2, 1);
    tables.campers[1].addNewCamper(" Ann ", "F", "7", "Grace", "Smith", "Art", "Bow", "blank",
                                   "Drama", "Eco");
    // Moves Track A on from choice index 0 to Bow at index 1; the next call takes Track B from
    // index 1 to "blank" at index 2. Ann's Happy Number is therefore 1 + 2 = 3.
    tables.campers[1].bumpTrackA(0);
    tables.campers[1].bumpTrackB(1);
    tables.campers[2].addNewCamper("Ben", "M", "8", "Hope", "Jones", "Canoe", "Art", "Bow", "Drama",
                            "Eco");
    tables.adults[1].addNewCamper("Mrs Lee", "F", "Adult", "Grace", "", "Art", "blank", "blank",
                           "blank", "blank");
    // An older, longer grid at the destination is replaced whole.
    state.outputFile = dir.write("out.csv", std::string(4000, 'x'));

    EXPECT_TRUE(write());
    EXPECT_EQ(readFile(state.outputFile),
              kHeader +
                  "\n Ann ,F,7,Grace,Smith,Art,Bow,blank,Drama,Eco,Bow,blank,3"
                  "\nBen,M,8,Hope,Jones,Canoe,Art,Bow,Drama,Eco,Canoe,Canoe,0"
                  "\nMrs Lee,F,Adult,Grace,,Art,blank,blank,blank,blank,Art,Art,0");
    EXPECT_EQ(takeReport(), "\nDone writing.\n");
}

TEST_F(OutputGrid, EmptyCampGetsTheHeaderAlone) {
    makeTables(0, 0);
    state.outputFile = dir.path() + "/out.csv";
    EXPECT_TRUE(write());
    EXPECT_EQ(readFile(state.outputFile), kHeader);
}

TEST_F(OutputGrid, UnwritableDestinationIsReportedAndLeftAlone) {
    for (const UnusableDestination& c : unusableDestinations(dir, "out.csv")) {
        SCOPED_TRACE(c.what);
        // Starts each destination afresh, so the exact report comparison sees one failure message.
        resetRunState();
        makeTables(1, 0);
        tables.campers[1].addNewCamper("Ann", "F", "7", "", "", "Art", "Bow", "Canoe", "Drama",
                                       "Eco");
        state.outputFile = c.path;

        EXPECT_FALSE(write());
        EXPECT_EQ(takeReport(), kFailed);
        EXPECT_TRUE(fs::is_directory(dir.path() + "/folder"));
        // Nothing half-written is left beside the destination.
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"folder"});
    }
}

}  // namespace
