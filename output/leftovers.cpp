/*
 * Lists the folder first, then takes each entry whose name leftoverName recognises, asks whether
 * the process named in it still runs, and removes the folder or file only when it does not. Failed
 * steps are passed over without a report.
 */
#include "output/leftovers.h"

#include <cerrno>
#include <csignal>
#include <string>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "output/folder_removal.h"
#include "output/temp_names.h"

namespace {

// A process that exists but is another user's answers EPERM: not gone.
bool processGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// Gathers all matches before anything is removed, so the folder does not change under readdir
// because of this code.
std::vector<std::pair<std::string, LeftoverName>> leftoversIn(int folderFd) {
    std::vector<std::pair<std::string, LeftoverName>> found;
    // closedir also closes the descriptor it reads from, so a new one is opened here and the
    // caller's folderFd stays open, its read position untouched.
    const int listing = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return found;
    DIR* folder = ::fdopendir(listing);
    if (!folder) {
        ::close(listing);
        return found;
    }
    while (const struct dirent* entry = ::readdir(folder)) {
        if (std::optional<LeftoverName> name = leftoverName(entry->d_name)) {
            found.emplace_back(entry->d_name, *name);
        }
    }
    ::closedir(folder);
    return found;
}

// The folder is opened without following a link, and what is removed from
// it is what that descriptor shows to be the user's own folder.
void removePrivateFolder(int folderFd, const std::string& name) {
    const int fd =
        ::openat(folderFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    struct stat status;
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid()) {
        removeFolderAt(folderFd, name.c_str(), fd);
    }
    ::close(fd);
}

void removeOldTempFile(int folderFd, const std::string& name) {
    struct stat status;
    // Without following links, a symbolic link shows as itself, fails S_ISREG and is left in
    // place.
    if (::fstatat(folderFd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) {
        ::unlinkat(folderFd, name.c_str(), 0);
    }
}

}  // namespace

void removeLeftovers(int folderFd) {
    for (const auto& [name, leftover] : leftoversIn(folderFd)) {
        // A process id since reused by another process counts as alive, so its leftover stays
        // until a later call finds the id free.
        if (!processGone(leftover.pid)) continue;
        if (leftover.isFolder) {
            removePrivateFolder(folderFd, name);
        } else {
            removeOldTempFile(folderFd, name);
        }
    }
}
