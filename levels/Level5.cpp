// The fizzy juice only sprays if the bottle is shaken well before its cork is swiped out.

#include "interaction/KeepInReach.h"
#include "interaction/LevelKit.h"

namespace {

class Level5 final : public BaseLevel {
    static constexpr float SprayHeight = 2.05f;     ///< How far the spray rises above the bottle, less the room.
    static constexpr float SprayHalfWidth = 1.45f;  ///< How far it spreads to either side.

    void Bind(Fields& f) override {
        f("Champagne", Champagne);
        f("ShakeChampagne", ShakeChampagne);
        f("Correct", Correct);
        f("NotCorrect", NotCorrect);
        f("cork", cork);
    }

    void OnCreate() override { ScreenFit(*this, {.keepWidth = true}); }

    void OnStart() override {
        onTable = Champagne.LocalPosition();
        DragHappen += [this](SceneObject) { Shake(); };
        SlideHappen += [this](SceneObject) { ShakeChampagne.IsActive() ? CorrectOpen() : NotCorrectOpen(); };
    }

    void Shake() {
        // Once it trembles it cannot be moved, and the spray of the win must still be in view.
        KeepInReach(Champagne, SprayHeight);
        const float side = Camera::View().max.x - SprayHalfWidth;
        Vec2 at = Champagne.Position();
        at.x = glm::clamp(at.x, -side, side);
        Champagne.SetPosition(at);
        for (const SceneObject follower : {ShakeChampagne, Correct, NotCorrect, cork}) {
            follower.SetLocalPosition(Champagne.LocalPosition());
        }
        // The press itself is no shake.
        const std::span<const Touch> touches = Input::Touches();
        if (touches.empty() || touches.front().phase != TouchPhase::Moved) return;
        // 120 pixels of a phone 750 wide; a phone with fewer pixels asks for the same swing, not a wider one.
        const float shakeStep = 120 * SwipePixel();
        if (Distance(touches.front().position, curvector2) <= shakeStep) return;
        curvector2 = touches.front().position;
        if (++moveNum <= 30) return;
        Swap(Champagne, ShakeChampagne);
        StartRoutine(SetDown());
    }

    // Shaken up, it goes back to its place on the table and trembles there, rather than where the finger left it.
    Routine SetDown() {
        for (const SceneObject follower : {Correct, NotCorrect, cork}) follower.SetLocalPosition(onTable);
        co_await ShakeChampagne.TweenLocalPosition(onTable, 0.25f);
        if (!ShakeChampagne.IsActive()) co_return;  // opened on the way
        ShakeChampagne.TweenShake({0.05f, 0.05f}, 0.5f).SetLoops(Forever, LoopType::Yoyo);
    }

    void CorrectOpen() {
        ShakeChampagne.StopTweens();
        Swap(ShakeChampagne, Correct);
        // In the head of the foam rather than where the swipe ended, which is as often on the neck it spurts from.
        Win(Correct.ToWorld({0, 2.45f}));
    }

    void NotCorrectOpen() {
        Swap(Champagne, NotCorrect);
        Fail(1);
    }

    SceneObject Champagne;
    SceneObject ShakeChampagne;
    SceneObject Correct;
    SceneObject NotCorrect;
    SceneObject cork;
    Vec2 onTable{};
    Vec2 curvector2{};  ///< Where the last counted move ended; the first is counted from the screen's corner.
    int moveNum = 0;
};

REGISTER_COMPONENT(Level5);

}  // namespace
