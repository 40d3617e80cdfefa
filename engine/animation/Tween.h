#pragma once

#include <functional>
#include <memory>

#include "engine/animation/Ease.h"

struct TweenState;

enum class LoopType { Restart, Yoyo };
constexpr int Forever = -1;

/// The handle of a running tween; SceneObject starts them. Of two on one property the newer wins: the older stops
/// writing it, but still completes. An empty handle does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

    /// The default is OutQuad.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// There and back counts as two.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// The end value is added to the start value.
    Tween SetRelative() const;
    Tween OnComplete(std::function<void()> action) const;

    void Pause() const;
    void Resume() const;
    /// Stops where it is, without completing.
    void Kill() const;
    /// Neither complete nor killed.
    bool IsActive() const;
    bool IsComplete() const;

private:
    std::shared_ptr<TweenState> state;
};
