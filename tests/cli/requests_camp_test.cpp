// The sample camp with a requests grid through the real mulvo-sort: the
// grid as CSV and as LibreOffice saved it, both methods and the workbook.
#include <sstream>
#include <string>
#include <vector>

#include "output/workbook_reader.h"
#include "output_grid_rows.h"
#include "test_support.h"

namespace {

std::string campFixture(const std::string& name) {
    return fixturePath("cli/requests_camp/" + name);
}

// The requests path is passed on as given, so a test can hand in a fixture, a file that does not
// exist or an empty name.
std::vector<std::string> campArgs(const std::string& requests, const std::string& output) {
    const std::string examples = MULVO_EXAMPLES_DIR;
    return {"--track-a",  examples + "/track_a.csv", "--track-b", examples + "/track_b.csv",
            "--participants", examples + "/participants.csv", "--requests", requests,
            "--output", output};
}

// The output grid's rows by camper name: its Track A and Track B cells.
struct Held {
    std::string grade, gender, trackA, trackB;
};
// Columns count from zero, and a row must reach column 11. Held starts with the grade, which the
// grid keeps in column 2 after the gender in column 1, hence the swapped indices.
std::vector<std::pair<std::string, Held>> heldTracks(const std::string& grid) {
    std::vector<std::pair<std::string, Held>> rows;
    for (const std::vector<std::string>& cells : outputGridRows(grid)) {
        rows.push_back({cells[0], {cells[2], cells[1], cells[10], cells[11]}});
    }
    return rows;
}

// What requests.csv asks, read off the output grid.
void expectRequestsKept(const std::string& grid) {
    // Each pin adds one when its camper holds the pinned track in the pinned slot.
    int pinsSeen = 0;
    for (const auto& [name, held] : heldTracks(grid)) {
        // Adults keep their first choice in both cells; they are not sorted.
        if (held.grade.find_first_not_of("0123456789") != std::string::npos) continue;
        if (name == "Paige Reed") pinsSeen += held.trackA == "Photography";
        if (name == "Lucas Parker") pinsSeen += held.trackB == "Photography";
        if (name == "Isaiah Sullivan") pinsSeen += held.trackA == "Archery";
        if (name == "Ava Turner") pinsSeen += held.trackB == "Volleyball";
        // The grade rule covers both slots, so one climb in either is enough to need grade 8 or
        // above.
        const bool climbs = held.trackA == "Rock Climbing" || held.trackB == "Rock Climbing";
        if (climbs) {
            EXPECT_GE(std::stoi(held.grade), 8) << name;
        }
        // Only the Track A cell is looked at here, unlike the climbing rule above.
        if (held.trackA == "Creative Writing") {
            EXPECT_EQ(held.gender, "F") << name;
        }
    }
    // A total also catches a camper who is missing from the grid: without a row for Paige Reed the
    // loop raises no failure of its own, but the count stops at 3.
    EXPECT_EQ(pinsSeen, 4);
}

TEST(RequestsCamp, TheGridAsCsvOrAsLibreOfficeSavedItSortsToTheExpectedReport) {
    // Both forms of the grid are held to the same expected report and the same output bytes, so
    // the file format must make no difference to the sort.
    for (const char* requests : {"requests.csv", "requests_libreoffice.xlsx"}) {
        SCOPED_TRACE(requests);
        TempDir dir;
        const std::string output = dir.path() + "/sorted.csv";
        CompanionRun result = runCompanion(campArgs(campFixture(requests), output));
        EXPECT_EQ(result.status, 0) << result.err;
        // The report quotes the output path, which lies in a temporary folder, so the expected
        // text has to be given this run's path.
        EXPECT_EQ(result.out,
                  namingDestination(readFile(campFixture("expected_stdout.txt")), output));
        EXPECT_EQ(readFile(output), readFile(campFixture("expected_output.csv")));
        // Checks the requests without relying on the expected file, so an expected grid that
        // itself broke a pin or a rule would still fail.
        expectRequestsKept(readFile(output));
    }
}

TEST(RequestsCamp, TheBestAssignmentKeepsThemToo) {
    TempDir dir;
    const std::string output = dir.path() + "/sorted.csv";
    std::vector<std::string> args = campArgs(campFixture("requests.csv"), output);
    args.push_back("--best");
    CompanionRun result = runCompanion(args);
    EXPECT_EQ(result.status, 0);
    // The figures below bear each other out: 155 / 1.29167 makes 120 campers, so 240 places over
    // two track times. The choices given add up to 113 + 104 + 20 + 1 + 0 = 238, and the two pins
    // outside their campers' choices fill the rest.
    EXPECT_NE(result.out.find("\xE2\x80\xA2 Best total Happy Number: "), std::string::npos);
    // Two pins give tracks their campers did not choose: no choice of theirs.
    EXPECT_NE(result.out.find("\xE2\x80\xA2 Average Happy Number: 1.29167\n"
                              "\xE2\x80\xA2 Choices given: 1st 113, 2nd 104, 3rd 20, 4th 1, 5th 0.\n"
                              "\xE2\x80\xA2 Pairs kept: together 0 of 1 in track A and 0 of 1 "
                              "in track B.\n"
                              "\xE2\x80\xA2 Price of the pairs: keeping 0 of 2 together pairs, "
                              "over both track times, cost no places: the total Happy Number is "
                              "155, as without these requests.\n"
                              "\xE2\x80\xA2 Pins and rules kept: 4 of 4 pins, 2 of 2 rules.\n"
                              "-----------------------\n"),
              std::string::npos)
        << result.out;
    // The best assignment has no expected grid here; the pins and rules are read off whatever it
    // wrote.
    expectRequestsKept(readFile(output));
}

TEST(RequestsCamp, TheWorkbookMarksPinnedCampersAndCountsTheRequestsKept) {
    TempDir dir;
    const std::string output = dir.path() + "/results.xlsx";
    CompanionRun result = runCompanion(campArgs(campFixture("requests.csv"), output));
    ASSERT_EQ(result.status, 0);
    Workbook book = readWorkbook(output);
    ASSERT_TRUE(book.read);
    // The output grid keeps its columns.
    EXPECT_EQ(book.sheet("Output grid")->joinedRows(13),
              readFile(campFixture("expected_output.csv")));
    // Column 13 is the first one past the 13 compared above, so a column added at the end would
    // show up here.
    EXPECT_EQ(book.sheet("Output grid")->at(0, 13), "");

    std::vector<std::string> pinnedInA;
    const WorkbookSheet& rostersA = *book.sheet("Track A rosters");
    EXPECT_EQ(rostersA.at(2, 6), "Request");
    // lastRow is itself a row, so the loop includes it.
    for (int row = 0; row <= rostersA.lastRow; ++row) {
        if (rostersA.at(row, 6) == "pinned") pinnedInA.push_back(rostersA.at(row, 0));
    }
    // Only the two Track A pins belong on this roster; those of Lucas Parker and Ava Turner are
    // for Track B. The comparison also fixes the order in which the roster lists them.
    EXPECT_EQ(pinnedInA, (std::vector<std::string>{"Isaiah Sullivan", "Paige Reed"}));

    const WorkbookSheet& summary = *book.sheet("Summary");
    const std::vector<std::vector<std::string>> kept = {
        {"Requests", "Kept", "Asked"}, {"Pins", "4", "4"}, {"Only rules", "2", "2"}};
    // The block covers rows 12 to 14 and columns 4 to 6, so the number of pins kept is expected at
    // row 13, column 5.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Beside the Happy Number table, one column clear of it.
            EXPECT_EQ(summary.at(12 + row, 4 + column), kept[row][column])
                << row << ", " << column;
        }
    }
    EXPECT_EQ(summary.at(0, 0), "Final errors");
}

TEST(RequestsCamp, ARequestsGridThatCannotBeReadEndsTheCheck) {
    TempDir dir;
    CompanionRun result =
        runCompanion(campArgs(dir.path() + "/missing.csv", dir.path() + "/sorted.csv"));
    // A grid that cannot be opened ends with status 1, with the program's sentence in the report
    // and the system's reason on standard error. An empty file name, tried below, is a usage error
    // and ends with 2.
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.out.find("Oh snap! Couldn't find the requests file. Fail.\n"),
              std::string::npos);
    EXPECT_EQ(result.err, "mulvo-sort: cannot read " + dir.path() +
                              "/missing.csv: No such file or directory\n");

    std::vector<std::string> noName = campArgs("", dir.path() + "/sorted.csv");
    result = runCompanion(noName);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "mulvo-sort: --requests needs a file name\n");
}

TEST(RequestsCamp, TheRequestsGridIsNoDestination) {
    TempDir dir;
    // The test works on a copy, because the same path is both requests grid and destination and a
    // run that did write would overwrite it.
    const std::string requests = dir.write("requests.csv", readFile(campFixture("requests.csv")));
    CompanionRun result = runCompanion(campArgs(requests, requests));
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(readFile(requests), readFile(campFixture("requests.csv")));
}

}  // namespace
