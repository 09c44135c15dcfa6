/*
 * Looks the target up once, then stops at the first other path that matches it.
 */
#include "output/same_file.h"

#include <sys/stat.h>

bool isSameFileAsAny(const std::string& path, const std::vector<std::string>& others) {
    struct stat target;
    if (path.empty() || ::stat(path.c_str(), &target) != 0) return false;
    for (const std::string& other : others) {
        struct stat candidate;
        if (other.empty() || ::stat(other.c_str(), &candidate) != 0) continue;
        // Inode numbers repeat across file systems, so the device must match too.
        if (candidate.st_dev == target.st_dev && candidate.st_ino == target.st_ino) return true;
    }
    return false;
}
