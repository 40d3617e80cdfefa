/*
 * Checks that Workers runs each numbered part exactly once and that Run returns only when all are
 * done.
 */
#include "engine/base/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

TEST(WorkersTest, EveryPartRunsOnceAndRunWaitsForAll) {
    // With no threads at all the parts must still get done, and with no parts Run must simply
    // return.
    for (const int threads : {0, 1, 3}) {
        Workers workers(threads);
        for (const int parts : {0, 1, 7, 64}) {
            std::vector<std::atomic<int>> runs(parts);
            workers.Run(parts, [&](int part) {
                // Long enough that a part still running when Run returned would show.
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                ++runs[part];
            });
            for (int part = 0; part < parts; ++part) EXPECT_EQ(runs[part], 1) << threads << " " << parts << " " << part;
        }
    }
}
