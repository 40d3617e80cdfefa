/*
 * Checks that FrameClock gives sixty frames a second and does not make up for long stalls.
 */
#include "app/FrameClock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(FrameClockTest, GivesSixtyFramesASecondOnAnyDisplay) {
    for (const auto refresh : {4ms, 20ms, 40ms}) {
        FrameClock clock({});
        int frames = 0;
        for (auto now = 0ms; now <= 10s; now += refresh) frames += clock.TakeFrames(FrameClock::Time(now));
        // Ten seconds give 600 frames, and the one at time zero makes 601.
        EXPECT_EQ(frames, 601) << refresh.count();
    }
}

TEST(FrameClockTest, DropsTheTimeLostInAStall) {
    FrameClock clock({});
    EXPECT_LE(clock.TakeFrames(FrameClock::Time(5s)), 3);
    EXPECT_EQ(clock.TakeFrames(FrameClock::Time(5s + 1ms)), 0);
}
