#ifndef MULVO_TESTS_TEST_SUPPORT_H
#define MULVO_TESTS_TEST_SUPPORT_H

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run/engine.h"

// A folder of its own for each test, removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // Writes the bytes to a file in the folder and returns its path.
    std::string write(const std::string& name, const std::string& bytes) const;

private:
    std::string path_;
};

std::string readFile(const std::string& path);
// A golden report names the destination it was given as "  (OUTPUT)";
// this puts the real one in its place.
std::string namingDestination(std::string report, const std::string& output);
std::string fixturePath(const std::string& relative);  // below tests/

// Destinations no writer can use, even as root, each with what it is. One
// of them is the folder "folder", which this makes in dir; fileName goes
// where a file would.
struct UnusableDestination {
    std::string what;
    std::string path;
};
std::vector<UnusableDestination> unusableDestinations(const TempDir& dir,
                                                      const std::string& fileName);
// Runs `work` in a child process as another user (nobody), as a stranger
// sharing a folder would; whether it said it managed.
constexpr unsigned kOtherUser = 65534;
bool asOtherUser(const std::function<bool()>& work);

// The names a folder holds, sorted.
std::vector<std::string> filesIn(const std::string& folder);

// What mulvo-sort printed on each stream and its exit status (-1 when it
// did not exit normally); each argument is passed exactly as it is.
struct CompanionRun {
    std::string out;
    std::string err;
    int status = -1;
};
// shellPrefix goes before the command, as in "ulimit -v 150000; ".
CompanionRun runCompanion(const std::vector<std::string>& args,
                          const std::string& shellPrefix = "");
// Single quotes keep the shell off every byte of the argument.
std::string shellQuoted(const std::string& arg);

// Every engine test owns a run state of its own, as at start-up. The
// references name its parts as the stages do.
class RunStateTest : public ::testing::Test {
protected:
    RunState state;
    CampTables& tables = state.tables;
    std::stringstream& window = state.window;

    // Back to the state at start-up, for a table of cases in one test.
    void resetRunState();
    // The report buffer's text so far, emptied.
    std::string takeReport();
    // The flush the window and mulvo-sort make.
    FlushFn paneFlush() {
        return [this](bool replace) { flushReport(state, replace); };
    }
};

#endif
