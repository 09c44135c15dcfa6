// Writing into folders that other users may write to as well: their links,
// the names they plant, what earlier runs left behind, and two runs that
// write one destination at once.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "output/atomic_file.h"
#include "output/destination.h"
#include "output/temp_names.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kMe = 0;  // the tests run as root, whom the rule spares nothing
constexpr uid_t kOther = kOtherUser;
constexpr uid_t kThird = 1000;

TEST(LinkRule, FollowsWhereTheKernelsProtectedSymlinksWould) {
    struct Case {
        mode_t folderMode;
        uid_t folderOwner, linkOwner;
        bool followed;
    } cases[] = {
        {01777, kMe, kOther, false},    // /tmp as its owner: a stranger's link
        {01777, kThird, kOther, false},
        {01777, kThird, kMe, true},     // the user's own link
        {01777, kOther, kOther, true},  // the folder owner's link
        {01770, kThird, kOther, true},  // sticky, but shared with a group only
        {00777, kThird, kOther, true},  // not sticky: the kernel follows it too
        {00755, kThird, kOther, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mayFollowLink(c.folderMode, c.folderOwner, c.linkOwner, kMe), c.followed)
            << std::oct << c.folderMode << std::dec << " " << c.folderOwner << " " << c.linkOwner;
    }
}

TEST(LinkRule, AnotherUsersLinkInAStickyFolderIsRefusedWithItsReason) {
    struct Case {
        const char* what;
        mode_t folderMode;
        uid_t folderOwner, linkOwner;
        bool followed;
    } cases[] = {
        {"a stranger's link in a sticky folder", 01777, kMe, kOther, false},
        {"the user's own link there", 01777, kMe, kMe, true},
        {"the folder owner's link there", 01777, kOther, kOther, true},
        {"a stranger's link in a folder without the sticky bit", 00777, kMe, kOther, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string shared = dir.path() + "/shared";
        fs::create_directory(shared);
        ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
        ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
        const std::string precious = dir.write("precious.txt", "private notes");
        const std::string link = shared + "/sorted.csv";
        fs::create_symlink(precious, link);
        ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);

        WriteStatus status = writeFileAtomically(link, "Name,Track A");
        EXPECT_EQ(status.written, c.followed);
        EXPECT_EQ(readFile(precious), c.followed ? "Name,Track A" : "private notes");
        EXPECT_TRUE(fs::is_symlink(link));
        if (!c.followed) {
            EXPECT_EQ(status.step, "follow");
            EXPECT_EQ(writeFailureReason(status),
                      "it is a link another user put in a shared folder");
            auto producer = [](const std::string&) { return true; };
            EXPECT_FALSE(writeFileAtomicallyWith(link, producer).written);
        }
    }
}

pid_t goneProcess() {
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

enum class Made { Folder, File, Link };

// A run killed outright leaves its private folder; the next write into the
// folder removes it, and only what is surely such a leftover.
TEST(Leftovers, NextWriteRemovesOnlyTheUsersOwnWhoseProcessIsGone) {
    TempDir dir;
    const std::string gone = std::to_string(goneProcess());
    const std::string alive = std::to_string(::getpid());
    struct Case {
        std::string name;
        Made made;
        uid_t owner;
        bool removed;
    } cases[] = {
        {".mulvo-" + gone + "-Ab3dEf", Made::Folder, kMe, true},
        {".mulvo-" + gone + "-17.tmp", Made::File, kMe, true},  // an older version's
        {".mulvo-" + alive + "-Ab3dEf", Made::Folder, kMe, false},
        {".mulvo-" + gone + "-Zz9yX1", Made::Folder, kOther, false},
        {".mulvo-" + gone + "-18.tmp", Made::File, kOther, false},
        {".mulvo-" + gone + "-Qq1Qq1", Made::Link, kMe, false},
        {".mulvo-" + gone + "-Rr2Rr2", Made::File, kMe, false},  // a folder's name
        {".mulvo-" + gone + "-Ab3dE", Made::Folder, kMe, false},
        {".mulvo-" + gone + "-Ab3dEf.csv", Made::File, kMe, false},
        {".mulvo-0" + gone + "-Ab3dEf", Made::Folder, kMe, false},
        {"mulvo-" + gone + "-Ab3dEf", Made::Folder, kMe, false},
    };
    fs::create_directory(dir.path() + "/elsewhere");
    for (const Case& c : cases) {
        const std::string path = dir.path() + "/" + c.name;
        if (c.made == Made::Folder) {
            fs::create_directory(path);
            ASSERT_EQ(::chmod(path.c_str(), 0700), 0);
            dir.write(c.name + "/results.xlsx", "half a workbook");
            ASSERT_EQ(::chown((path + "/results.xlsx").c_str(), c.owner, c.owner), 0);
        } else if (c.made == Made::File) {
            dir.write(c.name, "half a grid");
        } else {
            fs::create_symlink(dir.path() + "/elsewhere", path);
        }
        ASSERT_EQ(::lchown(path.c_str(), c.owner, c.owner), 0);
    }

    ASSERT_TRUE(writeFileAtomically(dir.path() + "/sorted.csv", "grid").written);
    for (const Case& c : cases) {
        EXPECT_EQ(fs::exists(fs::symlink_status(dir.path() + "/" + c.name)), !c.removed) << c.name;
    }
    EXPECT_TRUE(fs::is_directory(dir.path() + "/elsewhere"));
    EXPECT_EQ(readFile(dir.path() + "/sorted.csv"), "grid");
}

TEST(TempNames, HoldThePidAndSixRandomLettersOrDigits) {
    const std::string name = privateFolderName(4242, randomNamePart());
    ASSERT_EQ(name.size(), std::string(".mulvo-4242-").size() + 6);
    const std::optional<LeftoverName> read = leftoverName(name);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pid, 4242);
    EXPECT_TRUE(read->isFolder);
    EXPECT_NE(randomNamePart(), randomNamePart());
    for (const char* other : {".mulvo-99999999999-Ab3dEf", ".mulvo--Ab3dEf", ".mulvo-12-Ab-dEf",
                              ".mulvo-12-.tmp", ".mulvo-12"}) {
        EXPECT_FALSE(leftoverName(other)) << other;
    }
}

// The names a stranger can guess and plant (the pid is no secret) no
// longer stop a write, and what they planted is theirs to keep.
TEST(PlantedNames, NeitherStopTheWriteNorAreTouched) {
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 01777), 0);
    const std::string pid = std::to_string(::getpid());
    ASSERT_TRUE(asOtherUser([&] {
        for (int serial = 0; serial < 100; ++serial) {
            const std::string name = dir.path() + "/.mulvo-" + pid + "-" + std::to_string(serial);
            std::ofstream planted(name + ".tmp");
            planted << "planted";
            if (!planted || ::mkdir((name + "abcde").c_str(), 0777) != 0) {
                return false;
            }
        }
        return true;
    }));
    ASSERT_TRUE(writeFileAtomically(dir.path() + "/sorted.csv", "grid").written);
    EXPECT_EQ(readFile(dir.path() + "/sorted.csv"), "grid");
    EXPECT_EQ(filesIn(dir.path()).size(), 201u);
}

// The calls of the system, but the pauses between tries for the lock are
// only counted, so a test of the whole wait takes no time.
class CountedPauses : public FileCalls {
public:
    void pause(std::chrono::milliseconds) override {
        ++pauses;
        if (onPause) onPause(pauses);
    }
    int pauses = 0;
    std::function<void(int)> onPause;
};

// Another run's lock, held on the folder as every write takes it.
int holdFolderLock(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 && ::flock(fd, LOCK_EX) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

TEST(WriteLock, WaitsForAnotherRunThenWritesAndGivesUpPastItsPatience) {
    const int allPauses = static_cast<int>(kLockPatience / kLockPause);
    struct Case {
        const char* what;
        int releasedAfter;  // pauses; 0: never
        bool written;
    } cases[] = {{"released soon", 3, true}, {"never released", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string destination = dir.write("sorted.csv", "the other run's grid");
        int held = holdFolderLock(dir.path());
        ASSERT_GE(held, 0);
        CountedPauses calls;
        calls.onPause = [&](int pauses) {
            if (pauses == c.releasedAfter) ::close(held);
        };
        WriteStatus status = writeFileAtomically(destination, "this run's grid", calls);
        EXPECT_EQ(status.written, c.written);
        EXPECT_EQ(calls.pauses, c.written ? c.releasedAfter : allPauses);
        EXPECT_EQ(readFile(destination), c.written ? "this run's grid" : "the other run's grid");
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"sorted.csv"});
        if (!c.written) {
            EXPECT_EQ(status.step, "lock");
            EXPECT_EQ(writeFailureReason(status),
                      "another run has been writing into its folder for more than 10 seconds");
            ::close(held);
        }
    }
}

// Without the lock the second run, which starts later but writes faster,
// would be replaced by the first one's rename.
TEST(WriteLock, ConcurrentWritersWriteOneAfterTheOther) {
    TempDir dir;
    const std::string destination = dir.path() + "/results.xlsx";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t first = ::fork();
    if (first == 0) {
        WriteStatus status = writeFileAtomicallyWith(destination, [&](const std::string& temp) {
            (void)!::write(ready[1], "x", 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            std::ofstream(temp) << "the first run's workbook";
            return true;
        });
        ::_exit(status.written ? 0 : 1);
    }
    char started;
    ASSERT_EQ(::read(ready[0], &started, 1), 1);
    EXPECT_TRUE(writeFileAtomically(destination, "the second run's workbook").written);
    int wait = 0;
    ::waitpid(first, &wait, 0);
    EXPECT_TRUE(WIFEXITED(wait) && WEXITSTATUS(wait) == 0);
    EXPECT_EQ(readFile(destination), "the second run's workbook");
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"results.xlsx"});
    ::close(ready[0]);
    ::close(ready[1]);
}

}  // namespace
