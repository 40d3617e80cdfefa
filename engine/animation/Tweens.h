#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

/// The first four belong to the transform. Value tweens never replace each other.
enum class TweenProperty { Position, Scale, Angle, YAngle, Color, Opacity, Text, Value };

struct TweenState {
    SceneObject owner;
    TweenProperty property = TweenProperty::Value;
    unsigned lanes = 0b1111;  ///< Which of the value's four numbers it writes.
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    Vec4 to{};
    /// The value at an eased time, for a tween that does not go straight.
    std::function<Vec4(Vec4 from, float t)> curve;
    float duration = 0;

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    std::function<void()> onComplete;

    enum class Phase { Waiting, Running, Complete, Killed } phase = Phase::Waiting;
    bool paused = false;
    int frames = 0;
    Vec4 from{};
    Vec4 written{};  ///< The value as it left it.

    bool IsOver() const { return phase >= Phase::Complete; }
};

/// Runs every tween.
class Tweens {
public:
    ~Tweens();
    Tween Start(TweenState tween);
    /// The tweens on `owner`, or only those of its transform.
    std::vector<Tween> Of(SceneObject owner, bool transformOnly) const;
    void Run();

private:
    void Begin(std::size_t index);
    /// A script that sets a value and tweens on from there must not have it overwritten by an older tween first.
    void ProtectStartValues();
    static void Advance(TweenState& tween, float time);

    std::vector<std::shared_ptr<TweenState>> tweens;
};
