#pragma once

#include "engine/scene/SceneObject.h"

/// A quick squash and back, for a thing that feels a finger and does nothing more. It is over at once, so that a finger
/// that rests on the thing for another reason does not keep it squashed; a flinch under way is left to finish.
class Flinch {
public:
    void Start(SceneObject target) {
        if (running) return;
        running = true;
        target.TweenValue(1, Squash, Seconds, [target](float squash) { target.SetSquash(squash); })
            .SetLoops(2, LoopType::Yoyo)
            .OnComplete([this] { running = false; });
    }

private:
    static constexpr float Squash = 0.9f;
    static constexpr float Seconds = 0.08f;
    bool running = false;
};
