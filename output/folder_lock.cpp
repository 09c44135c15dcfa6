/*
 * Polls for the folder's lock without blocking, adding up the pauses between tries instead of
 * reading a clock.
 */
#include "output/folder_lock.h"

#include <cerrno>

#include <sys/file.h>

#include "output/private_folder.h"

WriteStatus lockFolder(FileCalls& calls, int folderFd, const std::string& destination) {
    for (std::chrono::milliseconds waited{0};; waited += kLockPause) {
        if (calls.lock(folderFd, LOCK_EX | LOCK_NB) == 0) break;
        // Another holder or an interrupting signal is worth a new try; other errors would only
        // repeat.
        if (errno != EWOULDBLOCK && errno != EINTR) break;  // no lock to be had here
        if (waited >= kLockPatience) return failedStep("lock", destination, EWOULDBLOCK);
        calls.pause(kLockPause);
    }
    return succeededAt(destination);
}
