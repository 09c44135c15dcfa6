#ifndef MULVO_OUTPUT_DESTINATION_H
#define MULVO_OUTPUT_DESTINATION_H

#include <string>

#include <sys/types.h>

// What stands at an output path, and which file a write there must change.
struct Destination {
    enum class Kind {
        Missing,  // nothing there yet: a new file is made
        Regular,  // an ordinary file: replaced whole
        Special,  // a device, a FIFO: written directly, never replaced
        Folder,   // never written
        Unusable, // the path itself could not be followed; see `error`
    };
    Kind kind = Kind::Missing;
    // Symbolic links followed for a file to replace or make, so the link
    // stays and its target changes; the path as given for a special file,
    // which the system opens through any link itself.
    std::string path;
    mode_t mode = 0;  // permission bits of an existing regular file
    int error = 0;
};

Destination examineDestination(const std::string& given);

// The folder that holds a path, as a path that can be opened.
std::string folderOf(const std::string& path);

#endif
