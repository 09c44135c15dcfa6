#ifndef MULVO_OUTPUT_ATOMIC_FILE_H
#define MULVO_OUTPUT_ATOMIC_FILE_H

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include <sys/types.h>

// The system calls behind a safe replacement, one virtual each, so a test
// can make any single step fail. Files and folders are opened inside an
// open folder wherever they can be, so that no one who can rename entries
// of a shared folder can swap what a later call reaches.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    // A folder, a device or a FIFO, by its path.
    virtual int open(const std::string& path, int flags, mode_t mode);
    virtual int openAt(int folder, const std::string& name, int flags, mode_t mode);
    virtual int makeFolderAt(int folder, const std::string& name, mode_t mode);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int renameAt(int fromFolder, const std::string& from, int toFolder,
                         const std::string& to);
    // flock(2); the write asks without waiting and pauses between tries.
    virtual int lock(int fd, int operation);
    virtual void pause(std::chrono::milliseconds span);
};

// How long a write waits for another run that is writing into the same
// folder, and how often it looks.
constexpr std::chrono::milliseconds kLockPatience{10000};
constexpr std::chrono::milliseconds kLockPause{50};

// How a write ended: on failure, the step that failed ("follow", "open",
// "lock", "create", "write", "produce", "sync", "close", "rename", "read
// back"), the path it worked on and its errno.
struct WriteStatus {
    bool written = false;
    std::string step;
    std::string path;
    int error = 0;
};

// The reason a failed write gives: the system's own words, such as "No
// such file or directory" or "Permission denied", or the program's for
// what it refused itself (another user's link in a shared folder, another
// run writing there for too long).
std::string writeFailureReason(const WriteStatus& status);

// Puts exactly `bytes` at `destination`.
// - A new or ordinary file: the bytes go to a new file in a folder of the
//   write's own (mode 0700) beside it, which replaces it only once every
//   byte is written, synced and closed; the folder is synced after. On any
//   failure the destination is left as it was and the new file and its
//   folder are removed, also when a signal that ends the program (SIGHUP,
//   SIGINT, SIGQUIT, SIGPIPE, SIGTERM) comes meanwhile; what a run killed
//   outright left there is removed by the next write into that folder. A
//   new destination gets an ordinary new file's mode (umask applies); an
//   existing one keeps its mode, and one the user may not write is a
//   failure, as if it were written in place. Writes into one folder take
//   turns: one waits up to kLockPatience for another run's to end, and
//   then fails.
// - A symbolic link: its target is written as above; the link stays. In a
//   folder that is sticky and writable by everyone, only the user's own
//   links and the folder owner's are followed; another's is a failure.
// - A device or a FIFO: opened and written directly, never replaced.
// - A folder: a failure.
WriteStatus writeFileAtomically(const std::string& destination, const std::string& bytes);
WriteStatus writeFileAtomically(const std::string& destination, const std::string& bytes,
                                FileCalls& calls);

// For a writer that must make the file itself at a path (a library that
// takes a file name): `produce` writes the whole file at tempPath and says
// whether it managed; everything else is as above. tempPath lies in the
// write's own folder and reaches it through an open descriptor, so no one
// can redirect it; the writer may keep working files of its own in that
// folder (folderOf(tempPath)), which are removed with it.
using FileProducer = std::function<bool(const std::string& tempPath)>;
WriteStatus writeFileAtomicallyWith(const std::string& destination, const FileProducer& produce);
WriteStatus writeFileAtomicallyWith(const std::string& destination, const FileProducer& produce,
                                    FileCalls& calls);

#endif
