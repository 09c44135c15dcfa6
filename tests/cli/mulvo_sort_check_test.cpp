// Runs the companion as an organiser would and compares its whole output
// and exit status with the expected files beside each case's grids.
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

struct Result {
    std::string out;
    std::string err;
    int status = -1;
};

// Paths are passed byte for byte; single quotes keep the shell off them.
std::string shellWord(const std::string& word) { return "'" + word + "'"; }

Result runCompanion(const std::vector<std::string>& args, const TempDir& scratch) {
    std::string errFile = scratch.path() + "/stderr.txt";
    std::string command = shellWord(MULVO_SORT_BIN);
    for (const std::string& arg : args) command += " " + shellWord(arg);
    command += " 2>" + shellWord(errFile);
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char chunk[4096];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) result.out.append(chunk, got);
    int wait = pclose(pipe);
    result.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    result.err = readFile(errFile);
    return result;
}

std::vector<std::string> gridArgs(const std::string& folder) {
    return {"--track-a", folder + "/track_a.csv", "--track-b", folder + "/track_b.csv",
            "--participants", folder + "/participants.csv"};
}

TEST(MulvoSortCheck, PrintsThePaneTextAndExitsWithTheCheckOutcome) {
    const char* cases[] = {"all_missing", "one_missing", "misread_rows",
                           "empty_line",  "data_errors", "passing"};
    for (const char* name : cases) {
        std::string folder = fixturePath(std::string("cli/fixtures/") + name);
        TempDir scratch;
        Result result = runCompanion(gridArgs(folder), scratch);
        EXPECT_EQ(result.out, readFile(folder + "/expected_stdout.txt")) << name;
        EXPECT_EQ(std::to_string(result.status) + "\n", readFile(folder + "/expected_status"))
            << name;
        EXPECT_EQ(result.err, "") << name;
    }
}

TEST(MulvoSortCheck, UsageErrorGoesToStandardErrorOnly) {
    std::string folder = fixturePath("cli/fixtures/usage_error");
    TempDir scratch;
    Result result = runCompanion({"--track-a", folder + "/track_a.csv", "--track-b",
                                  folder + "/track_b.csv"},
                                 scratch);
    EXPECT_EQ(result.out, readFile(folder + "/expected_stdout.txt"));
    EXPECT_EQ(std::to_string(result.status) + "\n", readFile(folder + "/expected_status"));
    EXPECT_NE(result.err.find("--participants"), std::string::npos) << result.err;
}

}  // namespace
