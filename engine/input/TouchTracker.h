#pragma once

#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Device.h"

/// Turns the fingers of each frame into touch phases for a reader that may look less often and must miss nothing.
class TouchTracker {
public:
    void Feed(const Finger& finger);
    /// Moves the public state on to what was fed since the last call.
    void Publish();
    bool AnyDown() const;

    std::vector<Touch> touches;
    std::optional<TouchPhase> primary;
    Vec2 pointer{};

private:
    struct Tracked {
        Finger finger;
        Vec2 delta{};
        bool isPrimary = false;
        std::optional<Touch> published;
    };
    std::vector<Tracked> tracked;
};
