// The fizzy juice only sprays if the bottle is shaken well before its cork is swiped out.

#include "interaction/KeepInReach.h"
#include "interaction/LevelKit.h"

namespace {

class Level5 final : public BaseLevel {
    static constexpr float CorkHeight = 1.45f;

    void Bind(Fields& f) override {
        f("Champagne", Champagne);
        f("ShakeChampagne", ShakeChampagne);
        f("Correct", Correct);
        f("NotCorrect", NotCorrect);
        f("cork", cork);
    }

    void OnStart() override {
        DragHappen += [this](SceneObject) { Shake(); };
        SlideHappen += [this](SceneObject) { ShakeChampagne.IsActive() ? CorrectOpen() : NotCorrectOpen(); };
    }

    void Shake() {
        // Once it trembles it cannot be moved, and its cork must still be in view.
        KeepInReach(Champagne, CorkHeight);
        for (const SceneObject follower : {ShakeChampagne, Correct, NotCorrect, cork}) {
            follower.SetLocalPosition(Champagne.LocalPosition());
        }
        if (Distance(Input::PointerPosition(), curvector2) <= 120) return;
        curvector2 = Input::PointerPosition();
        if (++moveNum <= 30) return;
        Swap(Champagne, ShakeChampagne);
        ShakeChampagne.TweenShake({0.05f, 0.05f}, 0.5f).SetLoops(Forever, LoopType::Yoyo);
    }

    void CorrectOpen() {
        ShakeChampagne.StopTweens();
        Swap(ShakeChampagne, Correct);
        Win();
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
    Vec2 curvector2{};  ///< Where the last counted move ended.
    int moveNum = 0;
};

REGISTER_COMPONENT(Level5);

}  // namespace
