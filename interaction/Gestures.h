#pragma once

#include <optional>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/SceneObject.h"
#include "interaction/ObjectName.h"

/// Two fingers, at least one of them on the named object.
struct TwoFingerSpread {
    ObjectName target;
    bool bothMustHit = false;  ///< A finger on nothing at all spoils it.
    float _lastDistance = 0;

    /// Call every step. How many pixels further apart the fingers are than when the second came down.
    std::optional<float> Step();
};

/// Counts sharp changes in the movement of a finger that stays on the named object. Lifting it starts over.
struct RubDetector {
    ObjectName target;
    int rubs = 0;
    Vec2 lastMovement{};

    /// Call every physics step while the level is open. True on the eleventh rub and on every later one.
    bool Step();
};

/// A tap on a picture with no collider of its own, so that a press on it still reaches what lies beneath, such as a
/// surface to swipe: a press that starts on the picture and lifts within `slack` world units of where it came down.
struct PictureTap {
    float slack;
    bool pressed = false;
    Vec2 pressedAt{};

    /// Call every frame. True on the frame that such a tap ends.
    bool Step(SceneObject picture);
};

/// Counts taps that follow each other within two seconds.
struct TapStreak {
    static constexpr float Window = 2;

    int taps = 0;
    int clickNum = 0;
    float clickTime = 0;  ///< What is left of the window.

    /// True for exactly the tap that completes the streak.
    bool Tap();
    /// Call every physics step.
    void Step(float dt);
    bool IsRunning() const { return clickNum > 0; }
};
