#ifndef MULVO_OUTPUT_TEMP_CLEANUP_H
#define MULVO_OUTPUT_TEMP_CLEANUP_H

#include <csignal>
#include <string>

// While it lives, an interrupt (SIGINT) or a termination request (SIGTERM)
// first removes the temporary file at `path`, then ends the program as that
// signal would have without it. A signal the program ignores stays ignored.
// One at a time: the writes happen one after another on one thread.
class TempCleanup {
public:
    explicit TempCleanup(const std::string& path);
    ~TempCleanup();
    TempCleanup(const TempCleanup&) = delete;
    TempCleanup& operator=(const TempCleanup&) = delete;

private:
    std::string path_;
    struct sigaction previousInterrupt_;
    struct sigaction previousTerminate_;
    bool interruptCaught_ = false;
    bool terminateCaught_ = false;
};

#endif
