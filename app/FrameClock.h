#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

/// Deals out real time as frames of 1/60 s.
class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit FrameClock(Time start) : next(start) {}

    Time NextFrame() const { return next; }

    /// The frames to run by `now`: a few to keep up with a slow display, but time lost in a stall is dropped.
    int TakeFrames(Time now) {
        if (now < next) return 0;
        const std::int64_t due = (now - next) / Frame + 1;
        next += due * Frame;
        return static_cast<int>(std::min<std::int64_t>(due, MostAtOnce));
    }

private:
    static constexpr std::chrono::nanoseconds Frame{1'000'000'000 / 60};
    static constexpr int MostAtOnce = 3;

    Time next;
};
