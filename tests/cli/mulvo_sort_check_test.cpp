// Runs the companion as an organiser would and compares its whole output
// and exit status with the expected files beside each case's grids.
#include <string>
#include <vector>

#include "test_support.h"

namespace {

std::vector<std::string> gridArgs(const std::string& folder) {
    return {"--track-a", folder + "/track_a.csv", "--track-b", folder + "/track_b.csv",
            "--participants", folder + "/participants.csv"};
}

TEST(MulvoSortCheck, PrintsThePaneTextAndExitsWithTheCheckOutcome) {
    const char* cases[] = {"all_missing", "one_missing", "misread_rows",
                           "empty_line",  "data_errors", "passing"};
    for (const char* name : cases) {
        std::string folder = fixturePath(std::string("cli/fixtures/") + name);
        CompanionRun result = runCompanion(gridArgs(folder));
        EXPECT_EQ(result.out, readFile(folder + "/expected_stdout.txt")) << name;
        EXPECT_EQ(std::to_string(result.status) + "\n", readFile(folder + "/expected_status"))
            << name;
        EXPECT_EQ(result.err, "") << name;
    }
}

TEST(MulvoSortCheck, UsageErrorGoesToStandardErrorOnly) {
    std::string folder = fixturePath("cli/fixtures/usage_error");
    CompanionRun result = runCompanion(
        {"--track-a", folder + "/track_a.csv", "--track-b", folder + "/track_b.csv"});
    EXPECT_EQ(result.out, readFile(folder + "/expected_stdout.txt"));
    EXPECT_EQ(std::to_string(result.status) + "\n", readFile(folder + "/expected_status"));
    EXPECT_NE(result.err.find("--participants"), std::string::npos) << result.err;

    std::vector<std::string> emptyOutput = gridArgs(fixturePath("cli/fixtures/passing"));
    emptyOutput.insert(emptyOutput.end(), {"--output", ""});
    result = runCompanion(emptyOutput);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "mulvo-sort: --output needs a file name\n");
}

// The sort's report is printed in full, and the status tells the failed
// write apart from a failed check.
TEST(MulvoSortCheck, UnwritableOutputExitsWithThreeAndSaysSo) {
    TempDir scratch;
    std::vector<std::string> args = gridArgs(fixturePath("cli/fixtures/passing"));
    args.insert(args.end(), {"--output", scratch.path() + "/no_such_folder/sorted.csv"});
    CompanionRun result = runCompanion(args);
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.err, "");
    const std::string closing =
        "\nNow writing to file ...\nOh snap! Couldn't write the output grid file. Fail.\n"
        "\n\xE2\x98\x85 DONE - PLEASE READ THE SUMMARY ABOVE AND CHECK FOR PROBLEMS \xE2\x98\x85\n";
    ASSERT_GE(result.out.size(), closing.size());
    EXPECT_EQ(result.out.substr(result.out.size() - closing.size()), closing);
}

}  // namespace
