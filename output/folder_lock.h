#ifndef MULVO_OUTPUT_FOLDER_LOCK_H
#define MULVO_OUTPUT_FOLDER_LOCK_H

#include <string>

#include "output/atomic_file.h"

// Takes the write's lock on the folder open at folderFd, so that two runs
// replacing one destination write one after the other instead of one
// losing its result to the other's rename. Waits up to kLockPatience while
// another run holds it; past that, fails at the step "lock". The lock is on
// the folder, not on the destination: the folder is there before the
// destination is and stays the same file while the rename replaces the
// destination's, so no lock file is ever made and the kernel lets go of
// the lock with the descriptor, however the program ends. Where the system
// cannot lock a folder (a network share, a folder that cannot be listed),
// the write goes ahead without the lock.
WriteStatus lockFolder(FileCalls& calls, int folderFd, const std::string& destination);

#endif
