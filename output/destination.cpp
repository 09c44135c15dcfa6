#include "output/destination.h"

#include <cerrno>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links in a row as the system itself follows before ELOOP.
const int kMostLinks = 40;

bool readLink(const std::string& link, std::string& target) {
    std::vector<char> buffer(256);
    for (;;) {
        ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size());
        if (length < 0) return false;
        if (static_cast<std::size_t>(length) < buffer.size()) {
            target.assign(buffer.data(), static_cast<std::size_t>(length));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// A relative link names its target from the link's own folder. Nothing is
// tidied away, so ".." after a linked folder means what the system makes of
// it.
std::string targetOf(const std::string& link, const std::string& target) {
    if (!target.empty() && target[0] == '/') return target;
    std::size_t slash = link.rfind('/');
    return slash == std::string::npos ? target : link.substr(0, slash + 1) + target;
}

Destination unusable(const std::string& path, int error) {
    Destination d;
    d.kind = Destination::Kind::Unusable;
    d.path = path;
    d.error = error;
    return d;
}

// The link's own owner against its folder's, as the kernel would weigh
// them; a folder that cannot be looked at gives no reason to refuse.
bool mayFollow(const std::string& link, const struct stat& linkStatus) {
    struct stat folder;
    if (::stat(folderOf(link).c_str(), &folder) != 0) return true;
    return mayFollowLink(folder.st_mode, folder.st_uid, linkStatus.st_uid, ::geteuid());
}

// Follows the last part of the path from link to link up to a file or to
// the name a new file is to have (a link may point at nothing yet).
Destination followLinks(const std::string& given) {
    std::string path = given;
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        struct stat status;
        if (::lstat(path.c_str(), &status) != 0) {
            if (errno != ENOENT) return unusable(path, errno);
            Destination missing;
            missing.path = path;
            return missing;
        }
        if (!S_ISLNK(status.st_mode)) {
            Destination found;
            found.kind = S_ISREG(status.st_mode) ? Destination::Kind::Regular
                                                 : Destination::Kind::Special;
            if (S_ISDIR(status.st_mode)) found.kind = Destination::Kind::Folder;
            found.path = path;
            found.mode = status.st_mode & 07777;
            return found;
        }
        if (!mayFollow(path, status)) {
            Destination refused = unusable(path, EACCES);
            refused.kind = Destination::Kind::RefusedLink;
            return refused;
        }
        std::string target;
        if (!readLink(path, target)) return unusable(path, errno);
        path = targetOf(path, target);
    }
    return unusable(given, ELOOP);
}

}  // namespace

Destination examineDestination(const std::string& given) {
    if (given.empty()) return unusable(given, ENOENT);
    // Every link on the way is weighed first, also one that leads to a
    // device: the system follows links for anyone unless it is told not to.
    Destination followed = followLinks(given);
    if (followed.kind == Destination::Kind::RefusedLink) return followed;
    // Looked at through every link then: /dev/stdout is a link to a link
    // whose last step (such as "pipe:[123]") only the system can follow.
    struct stat status;
    if (::stat(given.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        Destination d;
        d.kind = S_ISDIR(status.st_mode) ? Destination::Kind::Folder
                                         : Destination::Kind::Special;
        d.path = given;
        if (d.kind == Destination::Kind::Folder) d.error = EISDIR;
        return d;
    }
    if (followed.kind == Destination::Kind::Folder) followed.error = EISDIR;
    return followed;
}

bool mayFollowLink(mode_t folderMode, uid_t folderOwner, uid_t linkOwner, uid_t user) {
    const bool sharedWithEveryone = (folderMode & S_ISVTX) && (folderMode & S_IWOTH);
    return !sharedWithEveryone || linkOwner == user || linkOwner == folderOwner;
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
