// The boy hops over the banana peel every time. He does not expect the girl's leg, which a tap sticks out.

#include "interaction/LevelKit.h"
#include "interaction/TwoFrameFlip.h"

namespace {

class Level7 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("girl", girl);
        f("littleBlack", littleBlack);
        f("girlWin", girlWin);
        f("BlackSpeed", BlackSpeed);
    }

    void OnCreate() override { ScreenFit(*this, {.narrow = 0.8f}); }

    void OnStart() override {
        ClickHappen += [this](SceneObject) {
            ShowOnly(girl, 1);
            After(0.5f, [this] { ShowOnly(girl, 0); });
        };
        ColliderHappen += [this](SceneObject own, SceneObject) { own.Name() == "Banana" ? Jump() : Trip(); };
        const SceneObject walker = littleBlack.Child(0);
        StartRoutine(Walk(walker));
        StartRoutine(TwoFrameFlip(walker.Child(0), walker.Child(1), 0.5f));
    }

    /// From where he starts to as far on the other side, and back.
    Routine Walk(SceneObject walker) const {
        while (true) {
            const float to = -walker.LocalPosition().x;
            walker.SetYAngle(to < 0 ? 180 : 0);
            co_await walker.TweenLocalX(to, BlackSpeed);
        }
    }

    void Jump() {
        if (!jump.IsActive()) jump = littleBlack.TweenLocalY(1, 0.5f).SetLoops(2, LoopType::Yoyo);
    }

    void Trip() {
        girl.Hide();
        Swap(littleBlack, girlWin);
        Win(Origin);
    }

    SceneObject girl;
    SceneObject littleBlack;
    SceneObject girlWin;
    float BlackSpeed = 0;
    Tween jump;
};

REGISTER_COMPONENT(Level7);

}  // namespace
