#ifndef MULVO_OUTPUT_FOLDER_REMOVAL_H
#define MULVO_OUTPUT_FOLDER_REMOVAL_H

// Removes the folder `name` in the folder open at parentFd, whose own
// descriptor is folderFd: first every entry in it that is not a folder,
// then the folder itself (which fails, leaving it, should a folder remain
// inside). Only system calls a signal handler may make, so that it also
// serves the handler that cleans up after a signal.
void removeFolderAt(int parentFd, const char* name, int folderFd);

#endif
