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

// Puts exactly `bytes` at `destination`: they go to a new file beside it,
// which replaces the destination only once every byte is written and the file
// is closed. On any failure the destination is left as it was, the new file
// is removed, and the result is false. A new destination gets an ordinary new
// file's mode (umask applies); an existing one keeps its mode.
bool writeFileAtomically(const std::string& destination, const std::string& bytes);
bool writeFileAtomically(const std::string& destination, const std::string& bytes,
                         FileCalls& calls);

// What became of a write made by a producer: on failure, the step that failed
// ("create", "produce", "sync", "rename"), the path it failed on and errno.
struct WriteStatus {
    bool written = false;
    std::string step;
    std::string path;
    int error = 0;
};

// Writes a file that a library can only write to a path of its own choosing
// (a workbook): produce gets a fresh, empty file beside the destination and
// returns whether it wrote it completely. The destination is replaced only
// then, after the file is synced; otherwise it is left as it was and the new
// file is removed.
using FileProducer = std::function<bool(const std::string& tempPath)>;
WriteStatus writeFileAtomicallyWith(const std::string& destination, const FileProducer& produce);

#endif
