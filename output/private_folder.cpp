#include "output/private_folder.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "output/folder_removal.h"
#include "output/temp_names.h"

namespace {

// Random names are all but never taken; a hundred tries outlast any
// number of names someone else could plant.
const int kNameAttempts = 100;

std::string viaDescriptor(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Whether the path names the very folder open at fd: /proc may be missing.
bool reaches(const std::string& path, int fd) {
    struct stat byPath, byDescriptor;
    return ::stat(path.c_str(), &byPath) == 0 && ::fstat(fd, &byDescriptor) == 0 &&
           byPath.st_dev == byDescriptor.st_dev && byPath.st_ino == byDescriptor.st_ino;
}

}  // namespace

WriteStatus failedStep(const char* step, const std::string& path, int error) {
    WriteStatus status;
    status.step = step;
    status.path = path;
    status.error = error ? error : EIO;
    return status;
}

WriteStatus succeededAt(const std::string& path) {
    WriteStatus status;
    status.written = true;
    status.path = path;
    return status;
}

OpenFolder::~OpenFolder() {
    if (fd_ >= 0) calls_.close(fd_);
}

WriteStatus OpenFolder::open(const std::string& path) {
    path_ = path;
    fd_ = calls_.open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd_ < 0 && errno == EACCES) fd_ = calls_.open(path, O_PATH | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd_ < 0) return failedStep("create", path, errno);
    return succeededAt(path);
}

PrivateFolder::~PrivateFolder() {
    closeFile();
    if (fd_ >= 0) {
        removeFolderAt(parent_.fd(), name_.c_str(), fd_);
        calls_.close(fd_);
    }
    // The signal handlers go once the folder is gone.
}

void PrivateFolder::closeFile() {
    if (fileFd >= 0) calls_.close(fileFd);
    fileFd = -1;
}

// Someone who may rename entries around it could have put another folder
// in its place between its making and its opening: only the user's own,
// open to no one else, is taken.
bool PrivateFolder::ownsOpenedFolder() const {
    struct stat status;
    return ::fstat(fd_, &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & 077) == 0;
}

WriteStatus PrivateFolder::makeFolder() {
    std::string candidate;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        candidate = privateFolderName(::getpid(), randomNamePart());
        if (calls_.makeFolderAt(parent_.fd(), candidate, 0700) == 0) break;
        if (errno != EEXIST || attempt + 1 == kNameAttempts) {
            return failedStep("create", parent_.path() + "/" + candidate, errno);
        }
    }
    const std::string path = parent_.path() + "/" + candidate;
    fd_ = calls_.openAt(parent_.fd(), candidate,
                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fd_ < 0) {
        const int reason = errno;
        ::unlinkat(parent_.fd(), candidate.c_str(), AT_REMOVEDIR);
        return failedStep("create", path, reason);
    }
    if (!ownsOpenedFolder()) {
        // Not ours to remove: it stays where whoever swapped it put it.
        calls_.close(fd_);
        fd_ = -1;
        return failedStep("create", path, EEXIST);
    }
    name_ = candidate;
    onSignal_.emplace(parent_.fd(), name_.c_str(), fd_);
    if (reaches(viaDescriptor(fd_), fd_)) viaDescriptor_ = viaDescriptor(fd_);
    return succeededAt(path);
}

WriteStatus PrivateFolder::make(const std::string& fileName, mode_t mode) {
    WriteStatus status = makeFolder();
    if (!status.written) return status;
    fileName_ = fileName;
    fileFd = calls_.openAt(fd_, fileName_,
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fileFd < 0) return failedStep("create", filePath(), errno);
    return succeededAt(filePath());
}

WriteStatus PrivateFolder::reopen(int flags, const char* step) {
    closeFile();
    fileFd = calls_.openAt(fd_, fileName_, flags | O_NOFOLLOW | O_CLOEXEC, 0);
    if (fileFd < 0) return failedStep(step, filePath(), errno);
    return succeededAt(filePath());
}

WriteStatus PrivateFolder::moveInto(const std::string& name, const std::string& pathForReport) {
    if (calls_.renameAt(fd_, fileName_, parent_.fd(), name) != 0) {
        return failedStep("rename", pathForReport, errno);
    }
    return succeededAt(pathForReport);
}

std::string PrivateFolder::filePath() const {
    // Only where /proc is not mounted: then the folder's own path, which
    // is as safe as the folder around it.
    const std::string folder =
        viaDescriptor_.empty() ? parent_.path() + "/" + name_ : viaDescriptor_;
    return folder + "/" + fileName_;
}
