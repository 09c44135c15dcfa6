#ifndef MULVO_OUTPUT_DESTINATION_H
#define MULVO_OUTPUT_DESTINATION_H

#include <string>

#include <sys/types.h>

// What stands at an output path, and which file a write there must change.
struct Destination {
    enum class Kind {
        Missing,      // nothing there yet: a new file is made
        Regular,      // an ordinary file: replaced whole
        Special,      // a device, a FIFO: written directly, never replaced
        Folder,       // never written
        Unusable,     // the path itself could not be followed; see `error`
        RefusedLink,  // another user's link in a shared folder: never followed
    };
    Kind kind = Kind::Missing;
    // Symbolic links followed for a file to replace or make, so the link
    // stays and its target changes; the path as given for a special file,
    // which the system opens through any link itself. For a refused link,
    // the link.
    std::string path;
    mode_t mode = 0;  // permission bits of an existing regular file
    int error = 0;
};

Destination examineDestination(const std::string& given);

// Whether a link may be followed, by the rule the kernel applies when
// fs.protected_symlinks is on: in a folder that is both sticky and
// writable by everyone (such as /tmp), only a link of the user's own or
// of the folder's owner. Anyone may plant a link there, so following a
// stranger's would let them choose which of the user's files is replaced.
bool mayFollowLink(mode_t folderMode, uid_t folderOwner, uid_t linkOwner, uid_t user);

// The folder that holds a path, as a path that can be opened.
std::string folderOf(const std::string& path);
// The last part of a path: the name the file has in that folder.
std::string nameOf(const std::string& path);

#endif
