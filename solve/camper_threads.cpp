#include "solve/camper_threads.h"

#include <algorithm>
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

}  // namespace

void forCampersInParallel(int count, const std::function<void(int begin, int end)>& work) {
    const unsigned offered = std::max(1u, std::thread::hardware_concurrency());
    const int threads = static_cast<int>(
        std::min({offered, kMostThreads, static_cast<unsigned>(count / kCampersPerThread + 1)}));
    const int share = count / threads + 1;
    JoinedThreads started;
    int begin = share;
    try {
        for (; begin < count; begin += share) {
            started.threads.emplace_back(work, begin, std::min(count, begin + share));
        }
    } catch (const std::system_error&) {
        // No thread to spare: the rest runs here.
        work(begin, count);
    }
    work(0, std::min(count, share));
}
