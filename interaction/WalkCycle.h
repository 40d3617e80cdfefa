#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

/// Shows two walking pictures in turn: entry `first` of a list and the one after it.
struct WalkCycle {
    int first = 0;
    int steps = 0;
    float time = 0;

    /// Call in every frame of the walk.
    void Step(SceneObject walker, const std::vector<Sprite>& sprites, float dt) {
        if (time > 0.4f) {
            time = 0;
            walker.SetSprite(sprites.at(first + steps++ % 2));
        } else {
            time += dt;
        }
    }
};
