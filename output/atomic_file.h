#ifndef MULVO_OUTPUT_ATOMIC_FILE_H
#define MULVO_OUTPUT_ATOMIC_FILE_H

#include <cstddef>
#include <functional>
#include <string>

#include <sys/types.h>

// The system calls behind a safe replacement, one virtual each, so a test
// can make any single step fail.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual int open(const std::string& path, int flags, mode_t mode);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const std::string& from, const std::string& to);
};

// How a write ended: on failure, the step that failed ("open", "create",
// "write", "produce", "sync", "close", "rename", "read back"), the path it
// worked on and its errno.
struct WriteStatus {
    bool written = false;
    std::string step;
    std::string path;
    int error = 0;
};

// The system's own words for why a write failed, such as "No such file or
// directory" or "Permission denied".
std::string writeFailureReason(const WriteStatus& status);

// Puts exactly `bytes` at `destination`.
// - A new or ordinary file: the bytes go to a new file beside it, which
//   replaces it only once every byte is written, synced and closed; the
//   folder is synced after. On any failure the destination is left as it
//   was and the new file is removed, also when SIGINT or SIGTERM end the
//   program meanwhile. A new destination gets an ordinary new file's mode
//   (umask applies); an existing one keeps its mode, and one the user may
//   not write is a failure, as if it were written in place.
// - A symbolic link: its target is written as above; the link stays.
// - A device or a FIFO: opened and written directly, never replaced.
// - A folder: a failure.
WriteStatus writeFileAtomically(const std::string& destination, const std::string& bytes);
WriteStatus writeFileAtomically(const std::string& destination, const std::string& bytes,
                                FileCalls& calls);

// For a writer that must make the file itself at a path (a library that
// takes a file name): `produce` writes the whole file at tempPath and says
// whether it managed; everything else is as above.
using FileProducer = std::function<bool(const std::string& tempPath)>;
WriteStatus writeFileAtomicallyWith(const std::string& destination, const FileProducer& produce);
WriteStatus writeFileAtomicallyWith(const std::string& destination, const FileProducer& produce,
                                    FileCalls& calls);

#endif
