#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/Device.h"

/// What holds a finger down.
struct FingerSource {
    enum class Kind { Mouse, Resting, Key, Touch };

    Kind kind;
    std::int64_t number = 0;

    bool operator==(const FingerSource&) const = default;
};

/// Turns presses, moves and releases, which arrive at any rate, into one list of fingers a frame.
/// However quick a gesture is, the game sees it land, arrive and lift in separate frames.
class Fingers {
public:
    void Press(FingerSource source, Vec2 position);
    /// Does nothing unless `source` is down; nor does `Release`.
    void Move(FingerSource source, Vec2 position);
    void Release(FingerSource source);

    std::vector<Finger> NextFrame();

private:
    struct Stroke {
        FingerSource source;
        Finger reported;
        Vec2 latest;
        bool seen = false;
        bool released = false;
    };

    Stroke* Held(FingerSource source);

    std::vector<Stroke> strokes;
    int nextId = 0;
};
