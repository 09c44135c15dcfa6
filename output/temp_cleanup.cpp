#include "output/temp_cleanup.h"

#include <atomic>

#include <unistd.h>

namespace {

// What the handler may touch: lock-free values only, set before the
// handlers go in and cleared after they come out.
std::atomic<const char*> pendingTemp{nullptr};
struct sigaction restoreOnInterrupt;
struct sigaction restoreOnTerminate;

void removeTempThenEnd(int signal) {
    const char* path = pendingTemp.exchange(nullptr);
    if (path) ::unlink(path);
    // The signal stays blocked until this handler returns, so raising it
    // again reaches the disposition the program had before the write.
    ::sigaction(signal, signal == SIGINT ? &restoreOnInterrupt : &restoreOnTerminate, nullptr);
    ::raise(signal);
}

// The disposition to go back to is in place before the handler is, so a
// signal that comes at once already finds it.
bool catchUnlessIgnored(int signal, struct sigaction& previous, struct sigaction& restore) {
    if (::sigaction(signal, nullptr, &previous) != 0) return false;
    bool ignored = !(previous.sa_flags & SA_SIGINFO) && previous.sa_handler == SIG_IGN;
    if (ignored) return false;
    restore = previous;
    struct sigaction cleanup = {};
    cleanup.sa_handler = removeTempThenEnd;
    sigemptyset(&cleanup.sa_mask);
    sigaddset(&cleanup.sa_mask, SIGINT);
    sigaddset(&cleanup.sa_mask, SIGTERM);
    return ::sigaction(signal, &cleanup, nullptr) == 0;
}

}  // namespace

TempCleanup::TempCleanup(const std::string& path) : path_(path) {
    pendingTemp.store(path_.c_str());
    interruptCaught_ = catchUnlessIgnored(SIGINT, previousInterrupt_, restoreOnInterrupt);
    terminateCaught_ = catchUnlessIgnored(SIGTERM, previousTerminate_, restoreOnTerminate);
}

TempCleanup::~TempCleanup() {
    if (terminateCaught_) ::sigaction(SIGTERM, &previousTerminate_, nullptr);
    if (interruptCaught_) ::sigaction(SIGINT, &previousInterrupt_, nullptr);
    pendingTemp.store(nullptr);
}
