#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// Shows `a` and `b` in turn for `period` seconds each. `stop` is asked only before `a`, so it ends with `b` shown.
inline Routine TwoFrameFlip(SceneObject a, SceneObject b, float period, std::function<bool()> stop = {}) {
    while (!stop || !stop()) {
        for (int frame = 0; frame < 2; ++frame) {
            a.SetActive(frame == 0);
            b.SetActive(frame == 1);
            co_await Wait(period);
        }
    }
}
