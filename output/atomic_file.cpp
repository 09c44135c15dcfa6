#include "output/atomic_file.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int FileCalls::open(const std::string& path, int flags, mode_t mode) {
    return ::open(path.c_str(), flags, mode);
}
ssize_t FileCalls::write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}
int FileCalls::fsync(int fd) { return ::fsync(fd); }
int FileCalls::close(int fd) { return ::close(fd); }
int FileCalls::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str());
}

namespace {

const int kNameAttempts = 100;

// In the destination's folder, so the final rename stays within one file
// system; a short name of its own, so a destination whose name is near the
// file system's limit can still be written.
std::string nextTempPath(const std::string& destination) {
    static unsigned serial = 0;
    std::size_t slash = destination.rfind('/');
    std::string folder = slash == std::string::npos ? "" : destination.substr(0, slash + 1);
    return folder + ".mulvo-" + std::to_string(::getpid()) + "-" + std::to_string(serial++) +
           ".tmp";
}

// A fresh file that nobody else holds; -1 if none could be made.
int createTemp(FileCalls& calls, const std::string& destination, std::string& tempPath) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        tempPath = nextTempPath(destination);
        int fd = calls.open(tempPath, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Best effort: a file system without modes (a FAT stick) must not stop the
// grid from being written.
void keepModeOf(const std::string& destination, int fd) {
    struct stat existing;
    if (::stat(destination.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        (void)::fchmod(fd, existing.st_mode & 07777);
    }
}

bool writeAll(FileCalls& calls, int fd, const std::string& bytes) {
    const char* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = calls.write(fd, next, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

bool writeFileAtomically(const std::string& destination, const std::string& bytes) {
    FileCalls system;
    return writeFileAtomically(destination, bytes, system);
}

bool writeFileAtomically(const std::string& destination, const std::string& bytes,
                         FileCalls& calls) {
    if (destination.empty()) return false;
    std::string tempPath;
    int fd = createTemp(calls, destination, tempPath);
    if (fd < 0) return false;
    keepModeOf(destination, fd);

    bool complete = writeAll(calls, fd, bytes) && calls.fsync(fd) == 0;
    // Closing can be where a full disk or a network share reports the loss.
    complete = calls.close(fd) == 0 && complete;
    if (complete && calls.rename(tempPath, destination) == 0) return true;
    ::unlink(tempPath.c_str());
    return false;
}

namespace {

WriteStatus failedAt(const char* step, const std::string& path, int error) {
    WriteStatus status;
    status.step = step;
    status.path = path;
    status.error = error;
    return status;
}

// The producer wrote through a handle of its own, so the sync needs one too.
int syncFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

}  // namespace

WriteStatus writeFileAtomicallyWith(const std::string& destination,
                                    const FileProducer& produce) {
    if (destination.empty()) return failedAt("create", destination, ENOENT);
    FileCalls system;
    std::string tempPath;
    // Holding the name until the producer opens it keeps another writer off it.
    int fd = createTemp(system, destination, tempPath);
    if (fd < 0) return failedAt("create", tempPath, errno);
    keepModeOf(destination, fd);
    ::close(fd);

    WriteStatus status;
    if (!produce(tempPath)) {
        status = failedAt("produce", tempPath, errno);
    } else if (int error = syncFile(tempPath)) {
        status = failedAt("sync", tempPath, error);
    } else if (std::rename(tempPath.c_str(), destination.c_str()) != 0) {
        status = failedAt("rename", destination, errno);
    } else {
        status.written = true;
        return status;
    }
    ::unlink(tempPath.c_str());
    return status;
}
