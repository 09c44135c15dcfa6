#include "solve/camper_threads.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Fewer campers than this a thread are not worth its start.
constexpr int kCampersPerThread = 100000;
constexpr unsigned kMostThreads = 8;

// Joins its threads however the caller's own share ends.
struct JoinedThreads {
    std::vector<std::thread> threads;
    ~JoinedThreads() {
        for (std::thread& thread : threads) thread.join();
    }
};

// An exception leaving a thread would end the program; the first one is
// kept and thrown on the caller's thread instead (memory running out is
// reported like anywhere else).
class FirstFailure {
public:
    void keepCurrent() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!failure_) failure_ = std::current_exception();
    }
    void rethrow() const {
        if (failure_) std::rethrow_exception(failure_);
    }

private:
    std::mutex mutex_;
    std::exception_ptr failure_;
};

}  // namespace

void forCampersInParallel(int count, const std::function<void(int begin, int end)>& work) {
    const unsigned offered = std::max(1u, std::thread::hardware_concurrency());
    const int threads = static_cast<int>(
        std::min({offered, kMostThreads, static_cast<unsigned>(count / kCampersPerThread + 1)}));
    const int share = count / threads + 1;
    FirstFailure failure;
    auto guarded = [&](int from, int to) {
        try {
            work(from, to);
        } catch (...) {
            failure.keepCurrent();
        }
    };
    {
        JoinedThreads started;
        int begin = share;
        try {
            for (; begin < count; begin += share) {
                started.threads.emplace_back(guarded, begin, std::min(count, begin + share));
            }
        } catch (const std::system_error&) {
            // No thread to spare: the rest runs here.
            guarded(begin, count);
        }
        guarded(0, std::min(count, share));
    }
    failure.rethrow();
}
