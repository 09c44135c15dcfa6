#include "output/atomic_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

enum class Step { None, Open, Write, ZeroWrite, Sync, Close, Rename };

// The real calls, except that one chosen step fails; writes go out in short
// pieces, as a pipe or a network share may take them.
class FaultyCalls : public FileCalls {
public:
    explicit FaultyCalls(Step failing) : failing_(failing) {}

    int open(const std::string& path, int flags, mode_t mode) override {
        if (failing_ == Step::Open) return fail(EACCES);
        if (collideOnce_) {
            collideOnce_ = false;
            return fail(EEXIST);
        }
        return FileCalls::open(path, flags, mode);
    }
    ssize_t write(int fd, const void* data, std::size_t size) override {
        if (failing_ == Step::Write) return fail(ENOSPC);
        if (failing_ == Step::ZeroWrite) return 0;
        if (interruptOnce_) {
            interruptOnce_ = false;
            return fail(EINTR);
        }
        return FileCalls::write(fd, data, size < 3 ? size : 3);
    }
    int fsync(int fd) override { return failing_ == Step::Sync ? fail(EIO) : FileCalls::fsync(fd); }
    int close(int fd) override {
        int closed = FileCalls::close(fd);
        return failing_ == Step::Close ? fail(EIO) : closed;
    }
    int rename(const std::string& from, const std::string& to) override {
        return failing_ == Step::Rename ? fail(EXDEV) : FileCalls::rename(from, to);
    }

    bool collideOnce_ = true;
    bool interruptOnce_ = true;

private:
    static int fail(int error) {
        errno = error;
        return -1;
    }
    Step failing_;
};

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

mode_t modeOf(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Sets the umask for one test and puts the old one back.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }

private:
    mode_t old_;
};

TEST(AtomicFile, AnyFailingStepLeavesTheOldFileAndNoLeftovers) {
    struct Case {
        const char* what;
        Step failing;
    } cases[] = {
        {"open", Step::Open},   {"write", Step::Write}, {"write takes nothing", Step::ZeroWrite},
        {"sync", Step::Sync},   {"close", Step::Close}, {"rename", Step::Rename},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::string destination = dir.write("out.csv", "old grid");
        FaultyCalls calls(c.failing);

        EXPECT_FALSE(writeFileAtomically(destination, "new grid, longer", calls));
        EXPECT_EQ(readFile(destination), "old grid");
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"out.csv"});
    }
}

TEST(AtomicFile, ShortAndInterruptedWritesStillDeliverEveryByte) {
    TempDir dir;
    std::string destination = dir.path() + "/out.csv";
    FaultyCalls calls(Step::None);  // also meets a name already taken once
    std::string bytes = "Name,Gender\nAnn,F\n\xE2\x80\xA2 last row";

    EXPECT_TRUE(writeFileAtomically(destination, bytes, calls));
    EXPECT_EQ(readFile(destination), bytes);
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"out.csv"});
}

TEST(AtomicFile, NameAtTheFileSystemsLimitCanBeWritten) {
    TempDir dir;
    std::string destination = dir.path() + "/" + std::string(251, 'n') + ".csv";
    ASSERT_TRUE(writeFileAtomically(destination, "grid"));
    EXPECT_EQ(readFile(destination), "grid");
    EXPECT_EQ(filesIn(dir.path()).size(), 1u);
}

TEST(AtomicFile, NewFileHonoursUmaskAndExistingFileKeepsItsMode) {
    TempDir dir;
    Umask mask(027);
    std::string fresh = dir.path() + "/fresh.csv";
    ASSERT_TRUE(writeFileAtomically(fresh, "a"));
    EXPECT_EQ(modeOf(fresh), 0640u);

    std::string kept = dir.write("kept.csv", "old");
    fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write |
                              fs::perms::others_read);
    ASSERT_TRUE(writeFileAtomically(kept, "new"));
    EXPECT_EQ(modeOf(kept), 0604u);
    EXPECT_EQ(readFile(kept), "new");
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
