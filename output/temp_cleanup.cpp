#include "output/temp_cleanup.h"

#include <atomic>

#include <unistd.h>

#include "output/folder_removal.h"

namespace {

// What the handler may touch: lock-free values only, set before the
// handlers go in and cleared before they come out. A folder's entry is
// complete before its name is set, and its name is cleared first.
constexpr int kMostNested = 4;
struct Pending {
    std::atomic<int> parentFd{-1};
    std::atomic<const char*> name{nullptr};
    std::atomic<int> folderFd{-1};
};
Pending pending[kMostNested];
std::atomic<int> depth{0};
struct sigaction restoreOn[TempCleanup::kSignalCount];

int slotOf(int signal) {
    for (int slot = 0; slot < TempCleanup::kSignalCount; ++slot) {
        if (TempCleanup::kSignals[slot] == signal) return slot;
    }
    return 0;
}

void removeTempThenEnd(int signal) {
    for (int level = depth.load() - 1; level >= 0; --level) {
        const char* name = pending[level].name.exchange(nullptr);
        if (name) removeFolderAt(pending[level].parentFd, name, pending[level].folderFd);
    }
    // The signal stays blocked until this handler returns, so raising it
    // again reaches the disposition the program had before the write.
    ::sigaction(signal, &restoreOn[slotOf(signal)], nullptr);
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
    for (int other : TempCleanup::kSignals) sigaddset(&cleanup.sa_mask, other);
    return ::sigaction(signal, &cleanup, nullptr) == 0;
}

}  // namespace

TempCleanup::TempCleanup(int parentFd, const char* name, int folderFd) : level_(depth.load()) {
    if (level_ < kMostNested) {
        pending[level_].parentFd.store(parentFd);
        pending[level_].folderFd.store(folderFd);
        pending[level_].name.store(name);
    }
    depth.store(level_ + 1);
    // Only the outermost write installs the handlers, so they always go
    // back to the program's own dispositions.
    if (level_ > 0) return;
    for (int slot = 0; slot < kSignalCount; ++slot) {
        caught_[slot] = catchUnlessIgnored(kSignals[slot], previous_[slot], restoreOn[slot]);
    }
}

TempCleanup::~TempCleanup() {
    if (level_ == 0) {
        for (int slot = kSignalCount - 1; slot >= 0; --slot) {
            if (caught_[slot]) ::sigaction(kSignals[slot], &previous_[slot], nullptr);
        }
    }
    if (level_ < kMostNested) pending[level_].name.store(nullptr);
    depth.store(level_);
}
