#ifndef MULVO_OUTPUT_PRIVATE_FOLDER_H
#define MULVO_OUTPUT_PRIVATE_FOLDER_H

#include <optional>
#include <string>

#include "output/atomic_file.h"
#include "output/temp_cleanup.h"

// An open folder that a write works in or beside; closed on every way out,
// which also lets go of a lock taken on it.
class OpenFolder {
public:
    explicit OpenFolder(FileCalls& calls) : calls_(calls) {}
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    // A folder the user may write to but not list is still opened, for
    // what the system allows without reading it (no lock, no listing).
    WriteStatus open(const std::string& path);
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

private:
    FileCalls& calls_;
    int fd_ = -1;
    std::string path_;
};

// A folder of the write's own (mode 0700, a random name of this program's
// pattern) in an open folder, with the one file the write makes in it.
// Only its owner can make, rename or swap an entry inside, so the file may
// be opened there by name, by the program or by a library; it is reached
// through the folder's descriptor, so that renaming the folder itself
// (which anyone who may write the folder around it can) redirects nothing.
// Removed with whatever it holds on every way out, a signal's included.
class PrivateFolder {
public:
    PrivateFolder(FileCalls& calls, const OpenFolder& parent) : calls_(calls), parent_(parent) {}
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // The folder, then the file `fileName` in it, fresh and open for
    // writing at fileFd; mode: what the file may be opened to at most
    // while it is written (the umask still takes from it).
    WriteStatus make(const std::string& fileName, mode_t mode);
    // Moves the file to `name` in the parent folder, replacing what is there.
    WriteStatus moveInto(const std::string& name, const std::string& pathForReport);
    // The file again, after a writer that opened it by name is done; a
    // failure is reported as `step`.
    WriteStatus reopen(int flags, const char* step);
    void closeFile();

    // The file by a path that goes through the folder's descriptor.
    std::string filePath() const;
    int fileFd = -1;

private:
    WriteStatus makeFolder();
    bool ownsOpenedFolder() const;

    FileCalls& calls_;
    const OpenFolder& parent_;
    std::string name_;
    std::string fileName_;
    std::string viaDescriptor_;  // empty where /proc/self/fd is not there
    int fd_ = -1;
    std::optional<TempCleanup> onSignal_;
};

// A failed step: with the step, the path and the system's errno (a step
// that failed without one still needs a reason to show).
WriteStatus failedStep(const char* step, const std::string& path, int error);
WriteStatus succeededAt(const std::string& path);

#endif
