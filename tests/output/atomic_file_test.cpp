#include "output/atomic_file.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

enum class Step { None, Open, Create, Write, ZeroWrite, Sync, Close, Rename };

// Where an open descriptor's file is, for the log.
std::string pathOf(int fd) {
    std::error_code unknown;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), unknown).string();
}

// The real calls, except that one chosen step fails with a chosen errno;
// writes go out in short pieces, as a pipe or a network share may take
// them. Every call is noted, so a test can see where and in which order.
class FaultyCalls : public FileCalls {
public:
    explicit FaultyCalls(Step failing = Step::None, int error = EIO)
        : failing_(failing), error_(error) {}

    int open(const std::string& path, int flags, mode_t mode) override {
        log.push_back("open " + path);
        if (failing_ == Step::Open && !(flags & O_DIRECTORY)) return fail();
        return FileCalls::open(path, flags, mode);
    }
    int openAt(int folder, const std::string& name, int flags, mode_t mode) override {
        bool creating = flags & O_CREAT;
        log.push_back((creating ? "create " : "open ") + pathOf(folder) + "/" + name);
        if (failing_ == (creating ? Step::Create : Step::Open) && !(flags & O_DIRECTORY)) {
            return fail();
        }
        return FileCalls::openAt(folder, name, flags, mode);
    }
    int makeFolderAt(int folder, const std::string& name, mode_t mode) override {
        log.push_back("create " + pathOf(folder) + "/" + name + "/");
        if (failing_ == Step::Create) return fail();
        if (collideOnce_) {
            collideOnce_ = false;
            errno = EEXIST;
            return -1;
        }
        return FileCalls::makeFolderAt(folder, name, mode);
    }
    ssize_t write(int fd, const void* data, std::size_t size) override {
        if (failing_ == Step::Write) return fail();
        if (failing_ == Step::ZeroWrite) return 0;
        if (interruptOnce_) {
            interruptOnce_ = false;
            errno = EINTR;
            return -1;
        }
        if (onWrite) onWrite();
        return FileCalls::write(fd, data, size < 3 ? size : 3);
    }
    int fsync(int fd) override {
        log.push_back("fsync");
        return failing_ == Step::Sync ? fail() : FileCalls::fsync(fd);
    }
    int close(int fd) override {
        int closed = FileCalls::close(fd);
        return failing_ == Step::Close ? fail() : closed;
    }
    int renameAt(int fromFolder, const std::string& from, int toFolder,
                 const std::string& to) override {
        log.push_back("rename " + pathOf(toFolder) + "/" + to);
        if (beforeRename) beforeRename();
        if (failing_ == Step::Rename) return fail();
        return FileCalls::renameAt(fromFolder, from, toFolder, to);
    }

    std::vector<std::string> log;
    std::function<void()> onWrite;
    std::function<void()> beforeRename;
    bool collideOnce_ = true;
    bool interruptOnce_ = true;

private:
    int fail() const {
        errno = error_;
        return -1;
    }
    Step failing_;
    int error_;
};

mode_t modeOf(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

bool isFifo(const std::string& path) {
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
}

// Sets the umask for one test and puts the old one back.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }

private:
    mode_t old_;
};

// Runs the write in a child that holds no privileges: the tests run as
// root, whom the kernel lets write anywhere. The child's exit status says
// whether it failed at `step` with `error`.
bool failsWithoutPrivileges(const std::function<WriteStatus()>& write, const std::string& step,
                            int error) {
    pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        WriteStatus status = write();
        ::_exit(!status.written && status.step == step && status.error == error ? 0 : 1);
    }
    int wait = 0;
    ::waitpid(child, &wait, 0);
    return WIFEXITED(wait) && WEXITSTATUS(wait) == 0;
}

// Reads whatever a writer left in a FIFO opened for reading beforehand.
std::string drain(int fd) {
    std::string bytes;
    char chunk[4096];
    ssize_t got;
    while ((got = ::read(fd, chunk, sizeof chunk)) > 0) bytes.append(chunk, got);
    return bytes;
}

TEST(AtomicFile, AnyFailingStepLeavesTheOldFileAndNoLeftovers) {
    struct Case {
        Step failing;
        int error;
        const char* step;
        int reported;
    } cases[] = {
        {Step::Open, EACCES, "open", EACCES},    {Step::Create, EROFS, "create", EROFS},
        {Step::Write, ENOSPC, "write", ENOSPC},  {Step::ZeroWrite, 0, "write", EIO},
        {Step::Sync, EIO, "sync", EIO},          {Step::Close, EDQUOT, "close", EDQUOT},
        {Step::Rename, EXDEV, "rename", EXDEV},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        TempDir dir;
        std::string destination = dir.write("out.csv", "old grid");
        FaultyCalls calls(c.failing, c.error);

        WriteStatus status = writeFileAtomically(destination, "new grid, longer", calls);
        EXPECT_FALSE(status.written);
        EXPECT_EQ(status.step, c.step);
        EXPECT_EQ(status.error, c.reported);
        EXPECT_EQ(readFile(destination), "old grid");
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"out.csv"});
    }
}

TEST(AtomicFile, ReasonsNameWhatAnOrganiserCanFix) {
    TempDir dir;
    struct Case {
        const char* what;
        std::string destination;
        Step failing;
        int error;
        const char* reason;
    } cases[] = {
        {"missing folder", dir.path() + "/missing/out.csv", Step::None, 0,
         "No such file or directory"},
        {"read-only file system", dir.path() + "/out.csv", Step::Create, EROFS,
         "Read-only file system"},
        {"folder without write permission", dir.path() + "/out.csv", Step::Create, EACCES,
         "Permission denied"},
        {"full file system", dir.path() + "/out.csv", Step::Write, ENOSPC,
         "No space left on device"},
        {"a folder as destination", dir.path(), Step::None, 0, "Is a directory"},
        {"no destination", "", Step::None, 0, "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FaultyCalls calls(c.failing, c.error);
        WriteStatus status = writeFileAtomically(c.destination, "grid", calls);
        EXPECT_FALSE(status.written);
        EXPECT_EQ(writeFailureReason(status), c.reason);
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{});
    }
}

TEST(AtomicFile, WithoutWritePermissionNothingIsReplaced) {
    TempDir dir;
    fs::permissions(dir.path(), fs::perms::all);
    std::string readOnlyFolder = dir.path() + "/locked";
    fs::create_directory(readOnlyFolder);
    fs::permissions(readOnlyFolder, fs::perms::owner_read | fs::perms::owner_exec |
                                        fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    std::string newFile = readOnlyFolder + "/out.csv";
    EXPECT_TRUE(failsWithoutPrivileges([&] { return writeFileAtomically(newFile, "grid"); },
                                       "create", EACCES));
    EXPECT_FALSE(fs::exists(newFile));

    // The folder would let a new file replace it, but the file itself is
    // read-only: `sort -o` would be refused, and so is this.
    std::string readOnlyFile = dir.write("kept.csv", "old grid");
    fs::permissions(readOnlyFile, fs::perms::owner_read | fs::perms::group_read |
                                      fs::perms::others_read);
    EXPECT_TRUE(failsWithoutPrivileges([&] { return writeFileAtomically(readOnlyFile, "new"); },
                                       "open", EACCES));
    EXPECT_EQ(readFile(readOnlyFile), "old grid");
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"kept.csv", "locked"}));
}

TEST(AtomicFile, ShortAndInterruptedWritesStillDeliverEveryByte) {
    TempDir dir;
    std::string destination = dir.path() + "/out.csv";
    FaultyCalls calls;  // also meets a name already taken once
    std::string bytes = "Name,Gender\nAnn,F\n\xE2\x80\xA2 last row";

    EXPECT_TRUE(writeFileAtomically(destination, bytes, calls).written);
    EXPECT_EQ(readFile(destination), bytes);
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"out.csv"});
}

TEST(AtomicFile, FolderIsSyncedAfterTheRename) {
    TempDir dir;
    FaultyCalls calls;
    ASSERT_TRUE(writeFileAtomically(dir.path() + "/out.csv", "grid", calls).written);
    std::vector<std::string> tail(calls.log.end() - 2, calls.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"rename " + dir.path() + "/out.csv", "fsync"}));
}

TEST(AtomicFile, NameAtTheFileSystemsLimitCanBeWritten) {
    TempDir dir;
    std::string destination = dir.path() + "/" + std::string(251, 'n') + ".csv";
    ASSERT_TRUE(writeFileAtomically(destination, "grid").written);
    EXPECT_EQ(readFile(destination), "grid");
    EXPECT_EQ(filesIn(dir.path()).size(), 1u);
}

TEST(AtomicFile, NewFileHonoursUmaskAndExistingFileKeepsItsMode) {
    TempDir dir;
    Umask mask(027);
    std::string fresh = dir.path() + "/fresh.csv";
    ASSERT_TRUE(writeFileAtomically(fresh, "a").written);
    EXPECT_EQ(modeOf(fresh), 0640u);

    std::string kept = dir.write("kept.csv", "old");
    fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write |
                              fs::perms::others_read);
    ASSERT_TRUE(writeFileAtomically(kept, "new").written);
    EXPECT_EQ(modeOf(kept), 0604u);
    EXPECT_EQ(readFile(kept), "new");
}

// Camper names must not sit readable by everyone while a big workbook is
// made: the temporary file is no more open than its destination.
TEST(AtomicFile, TemporaryFileIsNoMoreOpenToOthersThanItsDestination) {
    TempDir dir;
    Umask mask(022);
    std::string privateGrid = dir.write("private.csv", "old");
    fs::permissions(privateGrid, fs::perms::owner_read | fs::perms::owner_write);
    std::string fifo = dir.path() + "/grid.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    struct Case {
        std::string destination;
        mode_t whileMade;
    } cases[] = {
        {privateGrid, 0600},
        {dir.path() + "/new.csv", 0644},  // what the umask gives the grid itself
        {fifo, 0600},                     // made in the shared temporary folder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination);
        mode_t seen = 0;
        EXPECT_TRUE(writeFileAtomicallyWith(c.destination, [&](const std::string& temp) {
                        seen = modeOf(temp);
                        std::ofstream(temp) << "new";
                        return true;
                    }).written);
        EXPECT_EQ(seen, c.whileMade);
    }
    EXPECT_EQ(drain(reader), "new");
    ::close(reader);
    EXPECT_EQ(modeOf(privateGrid), 0600u);
}

TEST(AtomicFile, LinkStaysAndItsTargetIsReplacedFromBesideIt) {
    TempDir dir;
    fs::create_directory(dir.path() + "/grids");
    fs::create_directory(dir.path() + "/links");
    std::string target = dir.write("grids/out.csv", "old grid");
    // A relative link to a link, as organisers' shortcut folders have them.
    fs::create_symlink("../grids/out.csv", dir.path() + "/links/inner");
    fs::create_symlink("inner", dir.path() + "/links/out.csv");
    FaultyCalls calls;

    WriteStatus status = writeFileAtomically(dir.path() + "/links/out.csv", "new grid", calls);
    ASSERT_TRUE(status.written);
    EXPECT_EQ(readFile(target), "new grid");
    EXPECT_TRUE(fs::is_symlink(dir.path() + "/links/out.csv"));
    EXPECT_TRUE(fs::is_symlink(dir.path() + "/links/inner"));
    EXPECT_EQ(filesIn(dir.path() + "/grids"), std::vector<std::string>{"out.csv"});
    bool tempBesideTarget = false;
    for (const std::string& call : calls.log) {
        if (call.rfind("create ", 0) == 0 && call.back() == '/') {
            tempBesideTarget = call.rfind("create " + dir.path() + "/grids/.mulvo-", 0) == 0;
        }
    }
    EXPECT_TRUE(tempBesideTarget);
}

TEST(AtomicFile, LinkToNothingYetMakesItsTarget) {
    TempDir dir;
    fs::create_symlink("made.csv", dir.path() + "/out.csv");
    ASSERT_TRUE(writeFileAtomically(dir.path() + "/out.csv", "grid").written);
    EXPECT_TRUE(fs::is_symlink(dir.path() + "/out.csv"));
    EXPECT_EQ(readFile(dir.path() + "/made.csv"), "grid");
}

TEST(AtomicFile, FifoReceivesTheBytesAndStaysAFifo) {
    struct Case {
        const char* what;
        std::function<WriteStatus(const std::string&, const std::string&)> write;
    } cases[] = {
        {"bytes", [](const std::string& path, const std::string& bytes) {
             return writeFileAtomically(path, bytes);
         }},
        {"producer", [](const std::string& path, const std::string& bytes) {
             return writeFileAtomicallyWith(path, [&](const std::string& temp) {
                 return writeFileAtomically(temp, bytes).written;
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::string fifo = dir.path() + "/grid.fifo";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        fs::create_symlink("grid.fifo", dir.path() + "/link");
        // Open for reading first, so the writer finds a reader and nothing
        // waits; a writer that replaced the FIFO would leave it empty.
        int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);

        EXPECT_TRUE(c.write(dir.path() + "/link", "Name,Track A\nAnn,Art").written);
        EXPECT_EQ(drain(reader), "Name,Track A\nAnn,Art");
        ::close(reader);
        EXPECT_TRUE(isFifo(fifo));
        EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"grid.fifo", "link"}));
    }
}

TEST(AtomicFile, ProducerWritesBesideTheDestinationAndMayFail) {
    TempDir dir;
    std::string destination = dir.write("out.xlsx", "old workbook");
    fs::path seen;
    mode_t folderMode = 0;
    WriteStatus refused = writeFileAtomicallyWith(destination, [&](const std::string& temp) {
        seen = fs::canonical(fs::path(temp).parent_path());
        folderMode = modeOf(seen.string());
        return writeFileAtomically(temp, "half").written && false;
    });
    EXPECT_FALSE(refused.written);
    EXPECT_EQ(refused.step, "produce");
    // In a folder of its own beside the destination, open to no one else.
    EXPECT_EQ(seen.parent_path(), fs::path(dir.path()));
    EXPECT_EQ(seen.filename().string().rfind(".mulvo-" + std::to_string(::getpid()) + "-", 0), 0u);
    EXPECT_EQ(folderMode, 0700u);
    EXPECT_EQ(readFile(destination), "old workbook");
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"out.xlsx"});

    WriteStatus written = writeFileAtomicallyWith(destination, [](const std::string& temp) {
        return writeFileAtomically(temp, "new workbook").written;
    });
    EXPECT_TRUE(written.written);
    EXPECT_EQ(readFile(destination), "new workbook");
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"out.xlsx"});
}

// Every signal that ends the program unless it is caught: a closed
// terminal or SSH session (SIGHUP), Ctrl+C, Ctrl+\\, a reader gone from a
// pipe, a termination request.
const int kEndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM};

// SIGQUIT ends a program with a core dump, which must not land in the
// folder the tests run in.
void noCoreDumps() {
    struct rlimit none = {0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
}

TEST(AtomicFileDeathTest, SignalDuringTheWriteLeavesNoTemporaryFile) {
    for (int signal : kEndingSignals) {
        SCOPED_TRACE(signal);
        TempDir dir;
        std::string destination = dir.write("out.csv", "old grid");
        FaultyCalls calls;
        calls.onWrite = [signal] { ::raise(signal); };

        EXPECT_EXIT((noCoreDumps(), writeFileAtomically(destination, "new grid", calls)),
                    ::testing::KilledBySignal(signal), "");
        EXPECT_EQ(readFile(destination), "old grid");
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"out.csv"});
    }
}

// A run ended from outside while its workbook is half made: a signal it
// catches leaves nothing; one it cannot catch (SIGKILL) leaves its private
// folder, which the next write into that folder removes.
TEST(AtomicFileSignals, NothingRemainsAfterTheNextWrite) {
    std::vector<int> signals(std::begin(kEndingSignals), std::end(kEndingSignals));
    signals.push_back(SIGKILL);
    for (int signal : signals) {
        SCOPED_TRACE(signal);
        TempDir dir;
        const std::string destination = dir.write("results.xlsx", "last year's workbook");
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t writer = ::fork();
        if (writer == 0) {
            noCoreDumps();
            writeFileAtomicallyWith(destination, [&](const std::string& temp) {
                std::ofstream(temp) << "half a workbook";
                (void)!::write(ready[1], "x", 1);
                for (;;) ::pause();
                return true;
            });
            ::_exit(0);
        }
        char started;
        ASSERT_EQ(::read(ready[0], &started, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        ::kill(writer, signal);
        int wait = 0;
        ::waitpid(writer, &wait, 0);
        EXPECT_TRUE(WIFSIGNALED(wait) && WTERMSIG(wait) == signal);
        EXPECT_EQ(filesIn(dir.path()).size(), signal == SIGKILL ? 2u : 1u);

        ASSERT_TRUE(writeFileAtomically(dir.path() + "/sorted.csv", "grid").written);
        EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"results.xlsx", "sorted.csv"}));
        EXPECT_EQ(readFile(destination), "last year's workbook");
    }
}

// In a folder anyone may write to and rename entries in (no sticky bit),
// another user renames the write's private folder away and puts a folder
// of theirs in its place, holding a link by the file's name to the user's
// private file: when a library opens the file by name, and when the file
// is moved into place. Neither reaches the private file.
TEST(AtomicFile, SwappedTemporaryFolderReachesNothingOfTheUsers) {
    struct Case {
        const char* what;
        bool byProducer;
    } cases[] = {{"a producer opening the file by name", true}, {"the rename", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
        const std::string precious = dir.write("precious.txt", "private notes");
        ASSERT_EQ(::chmod(precious.c_str(), 0600), 0);
        const std::string destination = dir.path() + "/results.xlsx";
        bool swapped = false;
        auto swap = [&] {
            swapped = asOtherUser([&] {
                for (const auto& entry : fs::directory_iterator(dir.path())) {
                    const std::string name = entry.path().filename().string();
                    if (name.rfind(".mulvo-", 0) != 0) continue;
                    const fs::path planted = entry.path() / "results.xlsx";
                    return ::rename(entry.path().c_str(), (dir.path() + "/.moved").c_str()) == 0 &&
                           ::mkdir(entry.path().c_str(), 0777) == 0 &&
                           ::symlink(precious.c_str(), planted.c_str()) == 0;
                }
                return false;
            });
        };
        FaultyCalls calls;
        if (!c.byProducer) calls.beforeRename = swap;
        WriteStatus status = writeFileAtomicallyWith(
            destination,
            [&](const std::string& temp) {
                if (c.byProducer) swap();
                std::ofstream(temp, std::ios::trunc) << "the new workbook";
                return true;
            },
            calls);
        EXPECT_TRUE(swapped) << "the other user could not swap the folder";
        EXPECT_TRUE(status.written);
        EXPECT_EQ(readFile(precious), "private notes");
        EXPECT_EQ(modeOf(precious), 0600u);
        EXPECT_FALSE(fs::is_symlink(destination));
        EXPECT_EQ(readFile(destination), "the new workbook");
    }
}

// A library that writes a file only to a path of its own, through its own
// handle: whatever it leaves must not reach the destination unless it says
// the file is complete.
TEST(AtomicFileWithProducer, ReplacesTheDestinationOnlyWithACompleteFile) {
    TempDir dir;
    std::string destination = dir.write("results.xlsx", "old workbook");
    fs::permissions(destination, fs::perms::owner_read | fs::perms::owner_write |
                                     fs::perms::others_read);
    auto producer = [](bool completes) {
        return [completes](const std::string& tempPath) {
            std::ofstream(tempPath, std::ios::binary | std::ios::trunc) << "new workbook";
            return completes;
        };
    };

    WriteStatus failed = writeFileAtomicallyWith(destination, producer(false));
    EXPECT_FALSE(failed.written);
    EXPECT_EQ(readFile(destination), "old workbook");
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"results.xlsx"});

    WriteStatus written = writeFileAtomicallyWith(destination, producer(true));
    EXPECT_TRUE(written.written);
    EXPECT_EQ(readFile(destination), "new workbook");
    EXPECT_EQ(modeOf(destination), 0604u);
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"results.xlsx"});
}

}  // namespace
