// The passes over every camper split the campers between threads: each
// camper must be seen exactly once, whatever the count.
#include "solve/camper_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <vector>

TEST(CamperThreads, EveryCamperOnce) {
    for (int count : {0, 1, 99999, 100000, 250001, 1000003}) {
        std::vector<std::atomic<int>> seen(static_cast<std::size_t>(count));
        forCampersInParallel(count, [&](int begin, int end) {
            ASSERT_LE(0, begin);
            ASSERT_LE(begin, end);
            ASSERT_LE(end, count);
            for (int i = begin; i < end; ++i) ++seen[i];
        });
        int wrong = 0;
        for (const std::atomic<int>& times : seen) wrong += times != 1;
        EXPECT_EQ(wrong, 0) << count << " campers";
    }
}

// Memory running out on another thread must reach the caller, to be
// reported, rather than end the program.
TEST(CamperThreads, AFailureOnAnyThreadReachesTheCaller) {
    const int count = 1000003;
    EXPECT_THROW(forCampersInParallel(count,
                                      [&](int, int end) {
                                          if (end == count) throw std::bad_alloc();
                                      }),
                 std::bad_alloc);
}
