// The sample camp in examples/ through the real mulvo-sort: the whole report,
// the exit status and the output grid, byte for byte.
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "test_support.h"

namespace {

std::string shellQuoted(const std::string& path) { return "'" + path + "'"; }

std::string example(const std::string& name) {
    return shellQuoted(std::string(MULVO_EXAMPLES_DIR) + "/" + name);
}

struct SortResult {
    int exitStatus = -1;
    std::string stdoutText;
    std::string outputGrid;
};

SortResult sortSampleCamp(const TempDir& dir) {
    std::string output = dir.path() + "/sorted.csv";
    std::string printed = dir.path() + "/stdout.txt";
    std::string command = shellQuoted(MULVO_SORT_BIN) + " --track-a " + example("track_a.csv") +
                          " --track-b " + example("track_b.csv") + " --participants " +
                          example("participants.csv") + " --output " + shellQuoted(output) + " > " +
                          shellQuoted(printed);
    int status = std::system(command.c_str());
    SortResult result;
    if (status != -1 && WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
    result.stdoutText = readFile(printed);
    result.outputGrid = readFile(output);
    return result;
}

TEST(SampleCamp, PassesTheCheckAndSortsToTheExpectedReportAndGrid) {
    TempDir dir;
    SortResult result = sortSampleCamp(dir);

    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.stdoutText, readFile(fixturePath("cli/sample_camp/expected_stdout.txt")));
    EXPECT_EQ(result.outputGrid, readFile(fixturePath("cli/sample_camp/expected_output.csv")));
}

}  // namespace
