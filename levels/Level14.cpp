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

    void OnUpdate(float) override {
        slide.Update();
        if (Input::PointerDown()) {
            pushFrom = Input::PointerWorld();
            const Vec2 off = pushFrom - Window.Position();
            pushedSky = std::abs(off.x) < 1.6f && std::abs(off.y) < 1.1f;
        }
        // Pushed the other way, the sun only bounces back: it is already as far as it goes.
        if (pushedSky && Input::PointerHeld() && !HasWon() && Input::PointerWorld().x - pushFrom.x > 0.5f) {
            pushedSky = false;
            StartRoutine(Bounce(SlideRoot.Child("Sun")));
        }
    }

    static Routine Bounce(SceneObject sun) {
        const float x = sun.LocalPosition().x;
        co_await sun.TweenLocalX(x + 0.25f, 0.1f);
        co_await sun.TweenLocalX(x, 0.15f).SetEase(Ease::OutBack);
    }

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
    Vec2 pushFrom{};
    bool pushedSky = false;  ///< The press began on the window and has not yet bounced the sun.
    SlideMove slide{.gain = 0.1f};
};

REGISTER_COMPONENT(Level14);

}  // namespace
