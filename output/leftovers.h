#ifndef MULVO_OUTPUT_LEFTOVERS_H
#define MULVO_OUTPUT_LEFTOVERS_H

// Removes what this program's writes left in the folder open at folderFd
// when their process ended before it could clean up (killed outright, the
// machine switched off): only entries named as its private folders (or an
// older version's temporary files) are, only the current user's, and only
// those whose process is gone. Best effort: a folder that cannot be listed
// is left alone.
void removeLeftovers(int folderFd);

#endif
