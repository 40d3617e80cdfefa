// It is too light to sleep, and she will not wear the eye mask. Push the sun out of the window, and the moon follows.

#include "interaction/LevelKit.h"
#include "interaction/SlideMove.h"

namespace {

class Level14 final : public BaseLevel {
    static constexpr float Sunset = -1.8f;

    void Bind(Fields& f) override {
        f("LeftLimit", LeftLimit);
        f("SlideRoot", SlideRoot);
        f("Girl", Girl);
        f("Window", Window);
        f("BlinderDrag", BlinderDrag);
        f("Dusk", Dusk);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 0.9f, .narrow = 0.8f}); }

    void OnStart() override {
        SlideHappen += [this](SceneObject) { PushSky(); };
        ColliderHappen += [this](SceneObject, SceneObject) { StartRoutine(RefuseBlinder()); };
        BlinderPos = BlinderDrag.Position();
    }

    void OnUpdate(float) override { slide.Update(); }

    void PushSky() {
        if (HasWon()) return;
        slide.xLimits = {LeftLimit, SlideRoot.LocalPosition().x};
        slide.Move(SlideRoot);
        const float x = SlideRoot.LocalPosition().x;
        Dusk.SetOpacity(std::min(x / Sunset, 1.f));
        if (x < Sunset) SlideEnough();
    }

    void SlideEnough() {
        ShowRight(Origin);
        ShowOnly(Girl, 1);
        ShowOnly(Window, 1);
        SlideRoot.TweenLocalX(-2, 0.5f).OnComplete([this] { DelayToNext(); });
    }

    Routine RefuseBlinder() {
        const SceneObject onFace = Girl.Child("Blinder");
        const SceneObject arm = Girl.Child("HandRoot");
        const SceneObject inHand = arm.Child("BlinderHand");
        Swap(BlinderDrag, onFace);
        BlinderDrag.SetPosition(BlinderPos);
        co_await Wait(0.5f);
        co_await arm.TweenAngle(78, 0.5f);
        Swap(onFace, inHand);
        co_await arm.TweenAngle(-50, 0.3f);
        Swap(inHand, BlinderDrag);
    }

    float LeftLimit = 0;
    SceneObject SlideRoot;
    SceneObject Girl;
    SceneObject Window;
    SceneObject BlinderDrag;
    SceneObject Dusk;
    Vec2 BlinderPos{};
    SlideMove slide{.gain = 0.1f};
};

REGISTER_COMPONENT(Level14);

}  // namespace
