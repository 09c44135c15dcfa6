#ifndef MULVO_OUTPUT_TEMP_CLEANUP_H
#define MULVO_OUTPUT_TEMP_CLEANUP_H

#include <csignal>

// While it lives, a signal that ends the program unless it is caught (an
// interrupt, SIGINT; a termination request, SIGTERM; a closed terminal or
// SSH session, SIGHUP; SIGQUIT; a reader gone from a pipe, SIGPIPE) first
// removes the private folder `name` in the folder open at parentFd, with
// what it holds (its own descriptor is folderFd), then ends the program as
// that signal would have without it. A signal the program ignores stays
// ignored. The writes happen one after another on one thread; one made
// while another is under way (a test's producer writing its file with a
// write of its own) is cleaned up with it, the inner first. The name must
// outlive it.
class TempCleanup {
public:
    TempCleanup(int parentFd, const char* name, int folderFd);
    ~TempCleanup();
    TempCleanup(const TempCleanup&) = delete;
    TempCleanup& operator=(const TempCleanup&) = delete;

    static constexpr int kSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM};
    static constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];

private:
    int level_;
    struct sigaction previous_[kSignalCount];
    bool caught_[kSignalCount] = {};
};

#endif
