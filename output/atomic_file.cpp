#include "output/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "output/destination.h"
#include "output/temp_cleanup.h"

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

std::string writeFailureReason(const WriteStatus& status) {
    return std::strerror(status.error);
}

namespace {

const int kNameAttempts = 100;

// A step that failed without an errno of its own (a write that took no
// byte, a library that only says no) still needs a reason to show.
WriteStatus failed(const char* step, const std::string& path, int error) {
    WriteStatus status;
    status.step = step;
    status.path = path;
    status.error = error ? error : EIO;
    return status;
}

WriteStatus succeeded(const std::string& path) {
    WriteStatus status;
    status.written = true;
    status.path = path;
    return status;
}

// A short name of its own, so a destination whose name is near the file
// system's limit can still be written.
std::string nextTempPath(const std::string& folder) {
    static unsigned serial = 0;
    return folder + "/.mulvo-" + std::to_string(::getpid()) + "-" + std::to_string(serial++) +
           ".tmp";
}

// A temporary file that is removed again unless it was moved into place,
// whichever way the write ends (a failed step, an exception, SIGINT or
// SIGTERM).
class TempFile {
public:
    explicit TempFile(FileCalls& calls) : calls_(calls) {}
    ~TempFile() {
        closeIfOpen();
        if (!path.empty() && !movedIntoPlace) ::unlink(path.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    void closeIfOpen() {
        if (fd >= 0) calls_.close(fd);
        fd = -1;
    }
    // From the moment the file exists until after it is removed: the
    // signal handlers go once the destructor's body has run.
    void made(const std::string& madePath) {
        path = madePath;
        onSignal_.emplace(path);
    }

    std::string path;
    int fd = -1;
    bool movedIntoPlace = false;

private:
    FileCalls& calls_;
    std::optional<TempCleanup> onSignal_;
};

// A fresh file in the folder that nobody else holds.
// mode: what the file may be opened to at most while it is written (the
// umask still takes from it).
WriteStatus createTemp(FileCalls& calls, const std::string& folder, mode_t mode,
                       TempFile& temp) {
    std::string candidate;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        candidate = nextTempPath(folder);
        temp.fd = calls.open(candidate, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (temp.fd >= 0) {
            temp.made(candidate);
            return succeeded(temp.path);
        }
        if (errno != EEXIST) return failed("create", candidate, errno);
    }
    return failed("create", candidate, EEXIST);
}

WriteStatus writeAll(FileCalls& calls, int fd, const std::string& bytes,
                     const std::string& path) {
    const char* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = calls.write(fd, next, left);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return failed("write", path, errno);
        if (written == 0) return failed("write", path, 0);
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return succeeded(path);
}

// Closing can be where a full disk or a network share reports the loss, so
// it is checked like every write.
WriteStatus syncAndClose(FileCalls& calls, TempFile& temp) {
    bool synced = calls.fsync(temp.fd) == 0;
    int syncError = errno;
    bool closed = calls.close(temp.fd) == 0;
    int closeError = errno;
    temp.fd = -1;
    if (!synced) return failed("sync", temp.path, syncError);
    if (!closed) return failed("close", temp.path, closeError);
    return succeeded(temp.path);
}

// Best effort: the grid is already in place, and a file system that cannot
// sync a folder must not turn a written grid into a reported failure.
void syncFolder(FileCalls& calls, const std::string& folder) {
    int fd = calls.open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return;
    calls.fsync(fd);
    calls.close(fd);
}

// The rename goes around the file's own permission, so the user's right to
// write the existing file is asked first, as writing it in place would.
WriteStatus mayWrite(FileCalls& calls, const std::string& path) {
    int fd = calls.open(path, O_WRONLY | O_CLOEXEC | O_NOCTTY, 0);
    if (fd < 0) return failed("open", path, errno);
    calls.close(fd);
    return succeeded(path);
}

// Leaves the whole content in the temporary file, open at temp.fd.
using FillTemp = std::function<WriteStatus(FileCalls&, TempFile&)>;

WriteStatus replaceThroughTemp(FileCalls& calls, const Destination& target,
                               const FillTemp& fill) {
    if (target.kind == Destination::Kind::Regular) {
        WriteStatus allowed = mayWrite(calls, target.path);
        if (!allowed.written) return allowed;
    }
    // Until it replaces an existing grid it is no more open to others than
    // that grid (its owner may always write it); a new grid gets what the
    // umask gives.
    const mode_t mode =
        target.kind == Destination::Kind::Regular ? (target.mode & 0666) | 0600 : 0666;
    TempFile temp(calls);
    WriteStatus status = createTemp(calls, folderOf(target.path), mode, temp);
    if (!status.written) return status;
    status = fill(calls, temp);
    if (!status.written) return status;
    if (target.kind == Destination::Kind::Regular) {
        // Best effort: a file system without modes (a FAT stick) must not
        // stop the grid from being written.
        (void)::fchmod(temp.fd, target.mode);
    }
    status = syncAndClose(calls, temp);
    if (!status.written) return status;
    if (calls.rename(temp.path, target.path) != 0) return failed("rename", target.path, errno);
    temp.movedIntoPlace = true;
    syncFolder(calls, folderOf(target.path));
    return succeeded(target.path);
}

WriteStatus writeInPlace(FileCalls& calls, const std::string& path, const std::string& bytes) {
    int fd = calls.open(path, O_WRONLY | O_CLOEXEC | O_NOCTTY, 0);
    if (fd < 0) return failed("open", path, errno);
    WriteStatus status = writeAll(calls, fd, bytes, path);
    if (calls.close(fd) != 0 && status.written) status = failed("close", path, errno);
    return status;
}

// The producer opens the temporary file by its name itself.
WriteStatus produceAt(TempFile& temp, const FileProducer& produce) {
    temp.closeIfOpen();
    errno = 0;
    if (!produce(temp.path)) return failed("produce", temp.path, errno);
    return succeeded(temp.path);
}

// Produced, and open again for what the replacement does to it.
WriteStatus produceInto(FileCalls& calls, TempFile& temp, const FileProducer& produce) {
    WriteStatus status = produceAt(temp, produce);
    if (!status.written) return status;
    temp.fd = calls.open(temp.path, O_WRONLY | O_CLOEXEC, 0);
    if (temp.fd < 0) return failed("write", temp.path, errno);
    return succeeded(temp.path);
}

bool readWhole(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream whole;
    whole << in.rdbuf();
    bytes = whole.str();
    return !in.bad();
}

// A device or FIFO takes the bytes as they come, so the producer writes to
// a file of the system's temporary folder first, never to a folder such as
// /dev.
WriteStatus produceThenCopy(FileCalls& calls, const std::string& path,
                            const FileProducer& produce) {
    std::error_code noTempFolder;
    std::string folder = std::filesystem::temp_directory_path(noTempFolder).string();
    if (noTempFolder) folder = "/tmp";
    std::string bytes;
    {
        TempFile temp(calls);
        // In a folder every user shares, for the owner's eyes only.
        WriteStatus status = createTemp(calls, folder, 0600, temp);
        if (!status.written) return status;
        status = produceAt(temp, produce);
        if (!status.written) return status;
        if (!readWhole(temp.path, bytes)) return failed("read back", temp.path, errno);
    }
    return writeInPlace(calls, path, bytes);
}

// Everything but the way the content is made.
template <typename Special, typename Fill>
WriteStatus writeTo(const std::string& destination, FileCalls& calls, Special special,
                    Fill fill) {
    Destination target = examineDestination(destination);
    switch (target.kind) {
        case Destination::Kind::Unusable:
        case Destination::Kind::Folder:
            return failed("open", target.path, target.error);
        case Destination::Kind::Special:
            return special(target.path);
        case Destination::Kind::Missing:
        case Destination::Kind::Regular:
            break;
    }
    return replaceThroughTemp(calls, target, fill);
}

}  // namespace

WriteStatus writeFileAtomically(const std::string& destination, const std::string& bytes) {
    FileCalls system;
    return writeFileAtomically(destination, bytes, system);
}

WriteStatus writeFileAtomically(const std::string& destination, const std::string& bytes,
                                FileCalls& calls) {
    return writeTo(
        destination, calls,
        [&](const std::string& path) { return writeInPlace(calls, path, bytes); },
        [&](FileCalls& c, TempFile& temp) { return writeAll(c, temp.fd, bytes, temp.path); });
}

WriteStatus writeFileAtomicallyWith(const std::string& destination,
                                    const FileProducer& produce) {
    FileCalls system;
    return writeFileAtomicallyWith(destination, produce, system);
}

WriteStatus writeFileAtomicallyWith(const std::string& destination, const FileProducer& produce,
                                    FileCalls& calls) {
    return writeTo(
        destination, calls,
        [&](const std::string& path) { return produceThenCopy(calls, path, produce); },
        [&](FileCalls& c, TempFile& temp) { return produceInto(c, temp, produce); });
}
