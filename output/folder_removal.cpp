#include "output/folder_removal.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// One pass over the folder's entries; how many it removed. Removing while
// reading may hide an entry from the pass, so the caller passes again.
int removeEntriesOnce(int folderFd) {
    if (::lseek(folderFd, 0, SEEK_SET) != 0) return 0;
    alignas(struct dirent64) char buffer[4096];
    int removed = 0;
    for (;;) {
        const ssize_t got = ::getdents64(folderFd, buffer, sizeof buffer);
        if (got <= 0) return removed;
        for (ssize_t at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const struct dirent64*>(buffer + at);
            at += entry->d_reclen;
            const char* name = entry->d_name;
            const bool self = name[0] == '.' && name[1] == '\0';
            const bool parent = name[0] == '.' && name[1] == '.' && name[2] == '\0';
            if (self || parent) continue;
            removed += ::unlinkat(folderFd, name, 0) == 0;
        }
    }
}

}  // namespace

void removeFolderAt(int parentFd, const char* name, int folderFd) {
    if (folderFd >= 0) {
        // A private folder holds a file or two: a few passes always do.
        for (int pass = 0; pass < 8 && removeEntriesOnce(folderFd) > 0; ++pass) {
        }
    }
    ::unlinkat(parentFd, name, AT_REMOVEDIR);
}
