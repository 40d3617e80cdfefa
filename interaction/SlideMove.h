#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

/// Moves an object after a sliding finger. The object lags behind and slows as its reference point catches up.
struct SlideMove {
    enum class Axis { Horizontal, Vertical };
    /// Which side of the screen scales pixels to those of 750x1334; by default the one along the axis.
    enum class Normalise { AlongAxis, ByWidth, ByHeight };

    Axis axis = Axis::Horizontal;
    Normalise normalise = Normalise::AlongAxis;
    float gain = 0.2f;
    /// The least and the most that the local x and y may be.
    std::optional<Vec2> xLimits{};
    std::optional<Vec2> yLimits{};
    Vec2 reference{};

    /// Call in the level's per-frame step.
    void Update();
    /// Call on SlideHappen of a repeating slide controller.
    void Move(SceneObject object);
    /// How many pixels the finger is ahead of the reference point, which then catches up a little.
    Vec2 TakeLead();
};
