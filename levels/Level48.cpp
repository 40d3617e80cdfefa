// Her shot always goes wide, left or right. The goal can be slid under it.

#include <utility>

#include "interaction/GetBezierPath.h"
#include "interaction/LevelKit.h"
#include "interaction/SlideMove.h"

namespace {

// Plays one shot at a goal the player can slide. The first tap starts Shoot with a random side;
// the goal may be moved until the level is decided, and a contact wins. If the ball's flight runs
// out, Shoot goes on to Fail.
class Level48 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("Girl", Girl);
        f("Ball", Ball);
    }

    void OnCreate() override { ScreenFit(*this, {.narrow = 0.85f, .keepWidth = true}); }

    void OnStart() override {
        ClickHappen += [this](SceneObject) {
            // Only the first tap shoots, as exchange returns the old value while setting the flag.
            if (!std::exchange(isClick, true)) StartRoutine(Shoot(Random::Range(0, 2) == 1 ? 1 : -1));
        };
        SlideHappen += [this](SceneObject goal) {
            if (!IsDecided()) slide.Move(goal);
        };
        ColliderHappen += [this](SceneObject, SceneObject) { Win(Origin); };
    }

    void OnUpdate(float) override { slide.Update(); }

    Routine Shoot(float side) {
        co_await Girl.TweenLocalPosition({0.43f, -1.48f}, 0.5f);
        // The side gives the sign, so the ball makes two full turns one way or the other.
        Ball.TweenAngle(720 * side, 1.5f).SetRelative();
        const auto path = GetBezierPath::setPath(Ball.Position(), {1.8f * side, 1.6f}, 1, {side, 0});
        co_await Ball.TweenPath(path, 1.5f).SetEase(Ease::OutSine);
        Fail(1, Origin);
    }

    SceneObject Girl;
    SceneObject Ball;
    SlideMove slide{.xLimits = Vec2{-1.5f, 1.5f}};
    bool isClick = false;
};

REGISTER_COMPONENT(Level48);

}  // namespace
