/*
 * Gives the tests scratch folders, exact file contents, a way to run the command-line program and
 * a run state they can reset. runCompanion builds on the others: it quotes each argument for the
 * shell, sends the error stream to a file in a TempDir and reads that back with readFile. Files
 * are read and written in binary mode, so comparisons see the bytes unchanged.
 */
#include "test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>


namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "mulvo-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs a buffer it may change; made then
    // points into pattern.
    char* made = mkdtemp(pattern.data());
    path_ = made ? made : pattern;
}

TempDir::~TempDir() {
    // The overloads that take an error code keep a failed cleanup from throwing out of the
    // destructor.
    std::error_code ignored;
    // A test may have taken rights away from the folder, and without them its contents could not
    // be removed.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

std::string TempDir::write(const std::string& name, const std::string& bytes) const {
    std::string file = path_ + "/" + name;
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    return file;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<UnusableDestination> unusableDestinations(const TempDir& dir,
                                                      const std::string& fileName) {
    std::filesystem::create_directory(dir.path() + "/folder");
    return {
        {"folder that does not exist", dir.path() + "/missing/" + fileName},
        // Fails even for root, unlike a folder without write permission.
        {"destination is a folder", dir.path() + "/folder"},
        {"no destination chosen", ""},
    };
}

bool asOtherUser(const std::function<bool()>& work) {
    pid_t child = ::fork();
    if (child == 0) {
        // The group goes first, because giving up root's user id also gives up the right to change
        // groups. _exit keeps the child from running the parent's exit handlers or flushing its
        // copied buffers.
        if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0) ::_exit(2);
        ::_exit(work() ? 0 : 1);
    }
    int wait = 0;
    ::waitpid(child, &wait, 0);
    // Status 2, for a user that could not be switched, and 1, for work that said no, both come out
    // as false.
    return WIFEXITED(wait) && WEXITSTATUS(wait) == 0;
}

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no promised order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string namingDestination(std::string report, const std::string& output) {
    const std::string placeholder = "  (OUTPUT)\n";
    const std::size_t at = report.find(placeholder);
    // Only the first placeholder is replaced; a report without one comes back unchanged.
    if (at != std::string::npos) report.replace(at, placeholder.size(), "  (" + output + ")\n");
    return report;
}

std::string fixturePath(const std::string& relative) {
    return std::string(MULVO_TESTS_DIR) + "/" + relative;
}

// A quote inside is closed, escaped and reopened.
std::string shellQuoted(const std::string& arg) {
    std::string quoted = "'";
    // For example, it's becomes 'it'\''s'.
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

CompanionRun runCompanion(const std::vector<std::string>& args,
                          const std::string& shellPrefix) {
    TempDir scratch;
    const std::string errFile = scratch.path() + "/stderr.txt";
    // The prefix stays unquoted so that the shell carries it out.
    std::string command = shellPrefix + shellQuoted(MULVO_SORT_BIN);
    for (const std::string& arg : args) command += " " + shellQuoted(arg);
    // popen's pipe carries standard output only, so the error stream needs a file.
    command += " 2>" + shellQuoted(errFile);
    CompanionRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char chunk[4096];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) run.out.append(chunk, got);
    // Called after the output has been read to its end; closing earlier could cut the program off
    // while it was still writing.
    int wait = pclose(pipe);
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    run.err = readFile(errFile);
    return run;
}

void RunStateTest::resetRunState() {
    // Assigned in place, so the fixture's tables reference stays valid.
    tables = CampTables();
    state.trackAfile = state.trackBfile = state.participantFile = GridSource();
    state.requestsFile = GridSource();
    state.outputFile.clear();
    state.terminalOutput.clear();
    // Called only to empty the window; the text is dropped.
    takeReport();
    state.method = SortMethod::StandardRounds;
    state.stopSearch = false;
    state.unreadGrids.clear();
    state.unwrittenOutput.reset();
}

std::string RunStateTest::takeReport() {
    std::string text = window.str();
    // str("") removes the text, while clear() only resets the stream's error flags, so both are
    // needed.
    window.str("");
    window.clear();
    return text;
}
