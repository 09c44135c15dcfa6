// Runs the companion as an organiser would and compares its whole output
// and exit status with the expected files beside each case's grids.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "output/workbook_reader.h"
#include "test_support.h"

namespace {

std::vector<std::string> gridArgs(const std::string& folder) {
    return {"--track-a", folder + "/track_a.csv", "--track-b", folder + "/track_b.csv",
            "--participants", folder + "/participants.csv"};
}

std::vector<std::string> sortArgs(const std::string& output) {
    std::vector<std::string> args = gridArgs(fixturePath("cli/fixtures/passing"));
    args.insert(args.end(), {"--output", output});
    return args;
}

// A case's expected standard error names its own folder as FOLDER.
std::string expectedErrors(const std::string& folder) {
    std::string expected = readFile(folder + "/expected_stderr.txt");
    for (std::size_t at; (at = expected.find("FOLDER")) != std::string::npos;) {
        expected.replace(at, 6, folder);
    }
    return expected;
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
        EXPECT_EQ(result.err, expectedErrors(folder)) << name;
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

// Nothing is read until the options make sense; a misspelt option is named
// before the options it leaves missing.
TEST(MulvoSortCheck, OptionsAreSettledBeforeAnyGridIsRead) {
    std::vector<std::string> grids = gridArgs(fixturePath("cli/fixtures/passing"));
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string out;
        int status;
        std::string errStart;
    } cases[] = {
        {"version", {"--version"}, "mulvo-sort " MULVO_VERSION "\n", 0, ""},
        {"version beside grids", {grids[0], grids[1], "--version"}, "mulvo-sort " MULVO_VERSION "\n", 0, ""},
        {"unknown option alone", {"--bogus"}, "", 2,
         "The following argument was not expected: --bogus\n"},
        {"unknown option after grids", {grids[0], grids[1], "--track-c", "x.csv"}, "", 2,
         "The following arguments were not expected: --track-c x.csv\n"},
        {"best without output", {grids[0], grids[1], grids[2], grids[3], grids[4], grids[5],
                                 "--best"},
         "", 2, "mulvo-sort: --best needs --output\n"},
        {"fairest without output", {grids[0], grids[1], grids[2], grids[3], grids[4], grids[5],
                                    "--fairest"},
         "", 2, "mulvo-sort: --fairest needs --output\n"},
        {"best and fairest", {grids[0], grids[1], grids[2], grids[3], grids[4], grids[5],
                              "--output", "sorted.csv", "--fairest", "--best"},
         "", 2, "mulvo-sort: --best and --fairest cannot be given together\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CompanionRun result = runCompanion(c.args);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.err.substr(0, c.errStart.size()), c.errStart);
        EXPECT_EQ(result.err.find("is required"), std::string::npos) << result.err;
    }
}

// A link keeps pointing at the grid; a FIFO (standing in for a device such
// as /dev/stdout, which these tests must not touch) gets the grid and stays.
TEST(MulvoSortCheck, LinkAndFifoDestinationsGetTheGridAndStay) {
    TempDir dir;
    ASSERT_EQ(runCompanion(sortArgs(dir.path() + "/plain.csv")).status, 0);
    const std::string grid = readFile(dir.path() + "/plain.csv");

    std::string target = dir.write("target.csv", "an older grid");
    std::filesystem::create_symlink("target.csv", dir.path() + "/link.csv");
    EXPECT_EQ(runCompanion(sortArgs(dir.path() + "/link.csv")).status, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() + "/link.csv"));
    EXPECT_EQ(readFile(target), grid);

    std::string fifo = dir.path() + "/grid.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);  // so the writer never waits
    ASSERT_GE(reader, 0);
    EXPECT_EQ(runCompanion(sortArgs(fifo)).status, 0);
    std::string received;
    char chunk[4096];
    ssize_t got;
    while ((got = ::read(reader, chunk, sizeof chunk)) > 0) received.append(chunk, got);
    ::close(reader);
    EXPECT_EQ(received, grid);
    struct stat status;
    EXPECT_TRUE(::lstat(fifo.c_str(), &status) == 0 && S_ISFIFO(status.st_mode));
}

// The sort's report is printed in full, and the status tells the failed
// write apart from a failed check.
TEST(MulvoSortCheck, UnwritableOutputExitsWithThreeAndSaysSo) {
    TempDir scratch;
    std::vector<std::string> args = gridArgs(fixturePath("cli/fixtures/passing"));
    args.insert(args.end(), {"--output", scratch.path() + "/no_such_folder/sorted.csv"});
    CompanionRun result = runCompanion(args);
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.err, "mulvo-sort: cannot write " + scratch.path() +
                              "/no_such_folder/sorted.csv: No such file or directory\n");
    const std::string closing =
        "\nNow writing to file ...\n  (" + scratch.path() +
        "/no_such_folder/sorted.csv)\nOh snap! Couldn't write the output grid file. Fail.\n"
        "\n\xE2\x98\x85 DONE - PLEASE READ THE SUMMARY ABOVE AND CHECK FOR PROBLEMS \xE2\x98\x85\n";
    ASSERT_GE(result.out.size(), closing.size());
    EXPECT_EQ(result.out.substr(result.out.size() - closing.size()), closing);
}

// A read-only folder and a full file system, made for real in a mount
// namespace of the test's own (root may write anywhere else, and the
// machine's own file systems stay untouched).
TEST(MulvoSortCheck, ReadOnlyFolderAndFullDiskAreNamedAsTheSystemNamesThem) {
    TempDir dir;
    for (const char* folder : {"/ro", "/full"}) {
        std::filesystem::create_directory(dir.path() + folder);
    }
    const std::string setup = dir.write(
        "mounts.sh", "mount -t tmpfs -o ro,size=64k none \"$MULVO_DIR/ro\" || exit 99\n"
                     "mount -t tmpfs -o size=4k none \"$MULVO_DIR/full\" || exit 99\n"
                     "yes > \"$MULVO_DIR/full/filler\" 2> \"$MULVO_DIR/filler.err\"\n"
                     "exec \"$@\"\n");
    const std::string prefix =
        "MULVO_DIR=" + shellQuoted(dir.path()) + " unshare --mount sh " + shellQuoted(setup) + " ";
    struct Case {
        std::string destination, reason;
    } cases[] = {
        {dir.path() + "/ro/sorted.csv", "Read-only file system"},
        {dir.path() + "/full/sorted.csv", "No space left on device"},
        {dir.path() + "/ro/results.xlsx", "Read-only file system"},
        {dir.path() + "/full/results.xlsx", "No space left on device"},
    };
    for (const Case& c : cases) {
        CompanionRun result = runCompanion(sortArgs(c.destination), prefix);
        if (result.status == 99 || result.err.rfind("unshare:", 0) == 0) {
            GTEST_SKIP() << "no mount namespace here: " << result.err;
        }
        EXPECT_EQ(result.status, 3) << c.destination;
        // Once, in the program's words: the workbook library's own lines,
        // which name its temporary file, are kept off.
        EXPECT_EQ(result.err,
                  "mulvo-sort: cannot write " + c.destination + ": " + c.reason + "\n");
    }

    // A full shared temporary folder does not cut the workbook's sheets
    // short while its own folder has room.
    ASSERT_EQ(runCompanion(sortArgs(dir.path() + "/sorted.csv")).status, 0);
    const std::string workbook = dir.path() + "/results.xlsx";
    CompanionRun result = runCompanion(
        sortArgs(workbook), prefix + "env TMPDIR=" + shellQuoted(dir.path() + "/full") + " ");
    EXPECT_EQ(result.status, 0) << result.err;
    Workbook book = readWorkbook(workbook);
    ASSERT_TRUE(book.read);
    ASSERT_NE(book.sheet("Output grid"), nullptr);
    // Every row there, to the last (the fixture's grid is not UTF-8, the
    // workbook's text is: the last row is plain ASCII).
    const std::string sheet = book.sheet("Output grid")->joinedRows(13);
    const std::string grid = readFile(dir.path() + "/sorted.csv");
    EXPECT_EQ(std::count(sheet.begin(), sheet.end(), '\n'), std::count(grid.begin(), grid.end(), '\n'));
    EXPECT_EQ(sheet.substr(sheet.rfind('\n')), grid.substr(grid.rfind('\n')));
}

// --output /dev/null and --output /dev/stdout, in a mount namespace whose
// /dev is a fresh one of the test's own: the device and the link are written
// through, never replaced, and the grid appears where the report says it is
// writing.
TEST(MulvoSortCheck, DevicesAreWrittenThroughAndStayDevices) {
    TempDir dir;
    const std::string setup = dir.write(
        "dev.sh", "mount -t tmpfs none /dev || exit 99\n"
                  "mknod /dev/null c 1 3 && ln -s /proc/self/fd/1 /dev/stdout || exit 99\n"
                  "\"$@\"\n"
                  "status=$?\n"
                  "[ -c /dev/null ] && [ -L /dev/stdout ] && [ \"$(ls /dev)\" = \"null\nstdout\" ] "
                  "|| exit 98\n"
                  "exit $status\n");
    const std::string prefix = "unshare --mount sh " + shellQuoted(setup) + " ";
    for (const char* device : {"/dev/null", "/dev/stdout"}) {
        const std::string writing = "\nNow writing to file ...\n  (" + std::string(device) + ")";
        CompanionRun result = runCompanion(sortArgs(device), prefix);
        if (result.status == 99 || result.err.rfind("unshare:", 0) == 0) {
            GTEST_SKIP() << "no mount namespace here: " << result.err;
        }
        EXPECT_EQ(result.status, 0) << device << result.err;
        std::size_t grid = result.out.find(writing);
        ASSERT_NE(grid, std::string::npos);
        bool printed = result.out.compare(grid + writing.size(), 5, "Name,") == 0;
        EXPECT_EQ(printed, std::string(device) == "/dev/stdout") << result.out;
    }
}

// Each grid is read once, so one handed over through a FIFO checks as the
// same file would; one past the size limit is named and not read.
TEST(MulvoSortCheck, GridFromAFifoReadsLikeAFileAndOnePastTheLimitFails) {
    const std::string passing = fixturePath("cli/fixtures/passing");
    TempDir dir;
    const std::string fifo = dir.path() + "/participants.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::thread writer([&] {
        std::ofstream(fifo, std::ios::binary) << readFile(passing + "/participants.csv");
    });
    std::vector<std::string> args = gridArgs(passing);
    args[5] = fifo;
    CompanionRun result = runCompanion(args);
    writer.join();
    EXPECT_EQ(result.out, readFile(passing + "/expected_stdout.txt"));
    EXPECT_EQ(result.status, 0);

    const std::string huge = dir.write("track_a.csv", "");
    std::filesystem::resize_file(huge, (std::uintmax_t(1) << 30) + 1);  // sparse
    args = gridArgs(passing);
    args[1] = huge;
    result = runCompanion(args);
    EXPECT_EQ(result.out, "Oh snap! The track A file is larger than 1 GB. Fail.\n\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "");
}

TEST(MulvoSortCheck, InputGridAsDestinationIsLeftAsItWas) {
    TempDir dir;
    const std::string passing = fixturePath("cli/fixtures/passing");
    const std::string participants =
        dir.write("participants.csv", readFile(passing + "/participants.csv"));
    std::filesystem::create_symlink("participants.csv", dir.path() + "/sorted.csv");
    std::vector<std::string> args = gridArgs(passing);
    args[5] = participants;
    args.insert(args.end(), {"--output", dir.path() + "/sorted.csv"});

    CompanionRun result = runCompanion(args);
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.err, "mulvo-sort: cannot write " + dir.path() +
                              "/sorted.csv: it is one of the input grids\n");
    EXPECT_NE(result.out.find("\nNow writing to file ...\n  (" + dir.path() +
                              "/sorted.csv)\nOh snap! The output grid destination is one of the "
                              "input grids. Nothing was written.\n"),
              std::string::npos);
    EXPECT_EQ(readFile(participants), readFile(passing + "/participants.csv"));
}

// Refusals of the program's own, in a folder shared with others: another
// user's link in a sticky folder, and a destination another run goes on
// writing for longer than a run waits (10 seconds).
TEST(MulvoSortCheck, SharedFolderRefusalsExitWithThreeAndSayWhy) {
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 01777), 0);
    const std::string precious = dir.write("precious.txt", "private notes");
    const std::string link = dir.path() + "/sorted.csv";
    std::filesystem::create_symlink(precious, link);
    ASSERT_EQ(::lchown(link.c_str(), kOtherUser, kOtherUser), 0);
    const std::string locked = dir.path() + "/locked";
    std::filesystem::create_directory(locked);
    const int held = ::open(locked.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    struct Case {
        std::string destination, reason;
    } cases[] = {
        {link, "it is a link another user put in a shared folder"},
        {locked + "/results.xlsx", "another run has been writing into its folder for more than "
                                   "10 seconds"},
    };
    for (const Case& c : cases) {
        const std::string closing = "\nNow writing to file ...\n  (" + c.destination +
                                    ")\nOh snap! Couldn't write the output grid file. Fail.\n";
        CompanionRun result = runCompanion(sortArgs(c.destination));
        EXPECT_EQ(result.status, 3) << c.destination;
        EXPECT_EQ(result.err, "mulvo-sort: cannot write " + c.destination + ": " + c.reason + "\n");
        EXPECT_NE(result.out.find(closing), std::string::npos);
    }
    ::close(held);
    EXPECT_EQ(readFile(precious), "private notes");
    EXPECT_EQ(filesIn(locked), std::vector<std::string>{});
}

// A camp whose tables need some 200 MB, checked with 150 MB of address
// space: the check ends with the memory sentence instead of dying. The
// sanitizers reserve far more address space than that, so their build
// leaves this to the engine's injected failures.
TEST(MulvoSortCheck, CheckThatRunsOutOfMemorySaysSoAndExitsWithOne) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers need more address space than the limit";
#endif
    TempDir dir;
    const std::string passing = fixturePath("cli/fixtures/passing");
    std::string participants =
        "Name,Gender,Grade,Church,Bible Study,Choice 1,Choice 2,Choice 3,Choice 4,Choice 5,\n";
    const std::string row = ",F,7,Grace,Smith,Art,Bow,blank,blank,blank,\n";
    for (int i = 0; i < 1000000; ++i) participants += "C" + std::to_string(i) + row;
    std::vector<std::string> args = gridArgs(passing);
    args[5] = dir.write("participants.csv", participants);

    CompanionRun result = runCompanion(args, "ulimit -v 153600; ");
    EXPECT_EQ(result.status, 1);
    const std::string ending = "\nOh snap! There is not enough memory for these grids. Fail.\n";
    ASSERT_GE(result.out.size(), ending.size());
    EXPECT_EQ(result.out.substr(result.out.size() - ending.size()), ending);
}

}  // namespace
