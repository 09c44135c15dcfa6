#include "output/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "output/destination.h"
#include "output/folder_lock.h"
#include "output/leftovers.h"
#include "output/private_folder.h"

int FileCalls::open(const std::string& path, int flags, mode_t mode) {
    return ::open(path.c_str(), flags, mode);
}
int FileCalls::openAt(int folder, const std::string& name, int flags, mode_t mode) {
    return ::openat(folder, name.c_str(), flags, mode);
}
int FileCalls::makeFolderAt(int folder, const std::string& name, mode_t mode) {
    return ::mkdirat(folder, name.c_str(), mode);
}
ssize_t FileCalls::write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}
int FileCalls::fsync(int fd) { return ::fsync(fd); }
int FileCalls::close(int fd) { return ::close(fd); }
int FileCalls::renameAt(int fromFolder, const std::string& from, int toFolder,
                        const std::string& to) {
    return ::renameat(fromFolder, from.c_str(), toFolder, to.c_str());
}
int FileCalls::lock(int fd, int operation) { return ::flock(fd, operation); }
void FileCalls::pause(std::chrono::milliseconds span) { std::this_thread::sleep_for(span); }

std::string writeFailureReason(const WriteStatus& status) {
    if (status.step == "follow") return "it is a link another user put in a shared folder";
    if (status.step == "lock") {
        return "another run has been writing into its folder for more than " +
               std::to_string(kLockPatience.count() / 1000) + " seconds";
    }
    return std::strerror(status.error);
}

namespace {

WriteStatus writeAll(FileCalls& calls, int fd, const std::string& bytes,
                     const std::string& path) {
    const char* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = calls.write(fd, next, left);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return failedStep("write", path, errno);
        if (written == 0) return failedStep("write", path, 0);
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return succeededAt(path);
}

// Closing can be where a full disk or a network share reports the loss, so
// it is checked like every write.
WriteStatus syncAndClose(FileCalls& calls, PrivateFolder& temp) {
    bool synced = calls.fsync(temp.fileFd) == 0;
    int syncError = errno;
    bool closed = calls.close(temp.fileFd) == 0;
    int closeError = errno;
    temp.fileFd = -1;
    if (!synced) return failedStep("sync", temp.filePath(), syncError);
    if (!closed) return failedStep("close", temp.filePath(), closeError);
    return succeededAt(temp.filePath());
}

// The rename goes around the file's own permission, so the user's right to
// write the existing file is asked first, as writing it in place would.
// Never through a link, nor waiting on a FIFO put in its place meanwhile.
WriteStatus mayWrite(FileCalls& calls, const OpenFolder& folder, const std::string& path) {
    int fd = calls.openAt(folder.fd(), nameOf(path),
                          O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    if (fd < 0) return failedStep("open", path, errno);
    calls.close(fd);
    return succeededAt(path);
}

// Leaves the whole content in the temporary file, open at temp.fileFd.
using FillTemp = std::function<WriteStatus(FileCalls&, PrivateFolder&)>;

WriteStatus replaceThroughTemp(FileCalls& calls, const Destination& target,
                               const FillTemp& fill) {
    OpenFolder folder(calls);
    WriteStatus status = folder.open(folderOf(target.path));
    if (!status.written) return status;
    status = lockFolder(calls, folder.fd(), target.path);
    if (!status.written) return status;
    if (target.kind == Destination::Kind::Regular) {
        status = mayWrite(calls, folder, target.path);
        if (!status.written) return status;
    }
    removeLeftovers(folder.fd());
    // Until it replaces an existing grid it is no more open to others than
    // that grid (its owner may always write it); a new grid gets what the
    // umask gives.
    const mode_t mode =
        target.kind == Destination::Kind::Regular ? (target.mode & 0666) | 0600 : 0666;
    PrivateFolder temp(calls, folder);
    status = temp.make(nameOf(target.path), mode);
    if (!status.written) return status;
    status = fill(calls, temp);
    if (!status.written) return status;
    if (target.kind == Destination::Kind::Regular) {
        // Best effort: a file system without modes (a FAT stick) must not
        // stop the grid from being written.
        (void)::fchmod(temp.fileFd, target.mode);
    }
    status = syncAndClose(calls, temp);
    if (!status.written) return status;
    status = temp.moveInto(nameOf(target.path), target.path);
    if (!status.written) return status;
    // Best effort: the grid is already in place, and a file system that
    // cannot sync a folder must not turn a written grid into a failure.
    calls.fsync(folder.fd());
    return status;
}

WriteStatus writeInPlace(FileCalls& calls, const std::string& path, const std::string& bytes) {
    int fd = calls.open(path, O_WRONLY | O_CLOEXEC | O_NOCTTY, 0);
    if (fd < 0) return failedStep("open", path, errno);
    WriteStatus status = writeAll(calls, fd, bytes, path);
    if (calls.close(fd) != 0 && status.written) status = failedStep("close", path, errno);
    return status;
}

// The producer opens the temporary file by its name itself.
WriteStatus produceAt(PrivateFolder& temp, const FileProducer& produce) {
    temp.closeFile();
    errno = 0;
    if (!produce(temp.filePath())) return failedStep("produce", temp.filePath(), errno);
    return succeededAt(temp.filePath());
}

// Produced, and open again for what the replacement does to it.
WriteStatus produceInto(PrivateFolder& temp, const FileProducer& produce) {
    WriteStatus status = produceAt(temp, produce);
    if (!status.written) return status;
    return temp.reopen(O_WRONLY, "write");
}

bool readWhole(int fd, std::string& bytes) {
    char chunk[1 << 16];
    for (;;) {
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

std::string systemTempFolder() {
    std::error_code noTempFolder;
    std::string folder = std::filesystem::temp_directory_path(noTempFolder).string();
    return noTempFolder ? "/tmp" : folder;
}

// A device or FIFO takes the bytes as they come, so the producer writes to
// a file in the system's temporary folder first, never to a folder such as
// /dev; the file's own folder keeps it to the owner's eyes.
WriteStatus produceThenCopy(FileCalls& calls, const std::string& path,
                            const FileProducer& produce) {
    std::string bytes;
    {
        OpenFolder folder(calls);
        WriteStatus status = folder.open(systemTempFolder());
        if (!status.written) return status;
        removeLeftovers(folder.fd());
        PrivateFolder temp(calls, folder);
        status = temp.make(nameOf(path), 0600);
        if (!status.written) return status;
        status = produceAt(temp, produce);
        if (!status.written) return status;
        status = temp.reopen(O_RDONLY, "read back");
        if (!status.written) return status;
        if (!readWhole(temp.fileFd, bytes)) return failedStep("read back", temp.filePath(), errno);
    }
    return writeInPlace(calls, path, bytes);
}

// Everything but the way the content is made.
template <typename Special, typename Fill>
WriteStatus writeTo(const std::string& destination, FileCalls& calls, Special special,
                    Fill fill) {
    Destination target = examineDestination(destination);
    switch (target.kind) {
        case Destination::Kind::RefusedLink:
            return failedStep("follow", target.path, target.error);
        case Destination::Kind::Unusable:
        case Destination::Kind::Folder:
            return failedStep("open", target.path, target.error);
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
        [&](FileCalls& c, PrivateFolder& temp) {
            return writeAll(c, temp.fileFd, bytes, temp.filePath());
        });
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
        [&](FileCalls&, PrivateFolder& temp) { return produceInto(temp, produce); });
}
