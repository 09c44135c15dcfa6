#ifndef MULVO_OUTPUT_SAME_FILE_H
#define MULVO_OUTPUT_SAME_FILE_H

#include <string>
#include <vector>

// Whether the path names the very file (same device and inode, through any
// links) that one of the others names. A path that names nothing yet is
// no file at all, so it is the same as none.
bool isSameFileAsAny(const std::string& path, const std::vector<std::string>& others);

#endif
