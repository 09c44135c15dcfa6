// The sample camp in examples/ through the real mulvo-sort: the whole report,
// the exit status and the output grid, byte for byte.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "output/workbook_reader.h"
#include "test_support.h"

namespace {

std::vector<std::string> sampleCampArgs(const std::string& output) {
    const std::string examples = MULVO_EXAMPLES_DIR;
    return {"--track-a", examples + "/track_a.csv", "--track-b", examples + "/track_b.csv",
            "--participants", examples + "/participants.csv", "--output", output};
}

std::string expectedReport(const std::string& output) {
    return namingDestination(readFile(fixturePath("cli/sample_camp/expected_stdout.txt")), output);
}

// The last cell of every row after the header.
long happyTotalOf(const std::string& grid) {
    std::istringstream rows(grid);
    std::string row;
    std::getline(rows, row);
    long total = 0;
    while (std::getline(rows, row)) total += std::atol(row.c_str() + row.rfind(',') + 1);
    return total;
}

TEST(SampleCamp, PassesTheCheckAndSortsToTheExpectedReportAndGrid) {
    TempDir dir;
    const std::string output = dir.path() + "/sorted.csv";
    CompanionRun result = runCompanion(sampleCampArgs(output));

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, expectedReport(output));
    EXPECT_EQ(readFile(output), readFile(fixturePath("cli/sample_camp/expected_output.csv")));
}

// Both optimal methods give the sample camp the same choices, so the same
// total.
TEST(SampleCamp, OptimalMethodsReportAndWriteTheirProvenAssignment) {
    struct Case {
        const char* option;
        const char* proof;
    } cases[] = {
        {"--best", "\xE2\x80\xA2 Best total Happy Number: 131, proven optimal.\n"},
        {"--fairest",
         "\xE2\x80\xA2 Fairest assignment: fewest 5th, 4th, 3rd and 2nd choices, proven "
         "optimal.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        TempDir dir;
        const std::string output = dir.path() + "/sorted.csv";
        std::vector<std::string> args = sampleCampArgs(output);
        args.push_back(c.option);
        CompanionRun result = runCompanion(args);

        EXPECT_EQ(result.status, 0);
        EXPECT_NE(result.out.find("Finding the best assignment ...\n" + std::string(c.proof) +
                                  "Done sorting.\n"),
                  std::string::npos)
            << result.out;
        EXPECT_NE(result.out.find("\xE2\x80\xA2 0 final errors found."), std::string::npos);
        EXPECT_NE(result.out.find("\xE2\x80\xA2 Average Happy Number: 1.09167\n"
                                  "\xE2\x80\xA2 Choices given: 1st 120, 2nd 109, 3rd 11, 4th 0, "
                                  "5th 0.\n-----------------------\n\nNow writing to file ..."),
                  std::string::npos)
            << result.out;
        EXPECT_EQ(happyTotalOf(readFile(output)), 131);
    }
}

TEST(SampleCamp, WorkbookOutputPrintsTheSameReportAndHoldsTheSameGrid) {
    TempDir dir;
    const std::string output = dir.path() + "/results.xlsx";
    CompanionRun result = runCompanion(sampleCampArgs(output));

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, expectedReport(output));
    Workbook book = readWorkbook(output);
    ASSERT_TRUE(book.read);
    EXPECT_EQ(book.sheet("Output grid")->joinedRows(13),
              readFile(fixturePath("cli/sample_camp/expected_output.csv")));
    EXPECT_EQ(book.sheet("Summary")->at(1, 1), "2.16667");
    // Nine tracks and the last block in each slot: ten pages.
    EXPECT_EQ(book.sheet("Track A rosters")->rowBreaks.size(), 9u);
}

}  // namespace
