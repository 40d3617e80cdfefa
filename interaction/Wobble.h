#pragma once

#include <functional>

#include "engine/animation/Tween.h"

/// Makes a thing give a little and swing back, twice over, as something does that will not budge. A wobble under way
/// is left to finish, so that quick taps do not pile up.
class Wobble {
public:
    /// `swing` starts the tween to the far side; it is played there and back twice.
    void Start(const std::function<Tween()>& swing) {
        if (running) return;
        running = true;
        swing().SetLoops(4, LoopType::Yoyo).OnComplete([this] { running = false; });
    }

private:
    bool running = false;
};
