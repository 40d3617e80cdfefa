// A fairy-tale sleep needs a frog prince, and he is under the lily pad. The sheep and the firewood are traps.

#include "interaction/Gestures.h"
#include "interaction/GetBezierPath.h"
#include "interaction/LevelKit.h"
#include "services/VibratorManager.h"

namespace {

// Turns taps on the leaf, collider contacts and a rub on the firewood into coroutines that play
// the scene. FrogComesOut has to finish first, since it turns on the frog's collider and dragging;
// a contact with the frog then leads through Peck and Correct to Win. CountSheep and SignalPlane
// play out a mistake and end in Fail. Each ending is claimed before its routine starts, and
// IsDecided shuts out taps and rubs after that.
Tween FadeIn(SceneObject object, float seconds) {
    object.Show();
    object.SetAlpha(0);
    return object.TweenAlpha(1, seconds);
}

class Level84 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("frog", frog);
        f("diadema", diadema);
        f("frog_Idle", frog_Idle);
        f("frog_Kiss", frog_Kiss);
        f("lotusLeaf", lotusLeaf);
        f("boy", boy);
        f("girl_Sleep", girl_Sleep);
        f("girl_Amazing", girl_Amazing);
        f("dream", dream);
        f("fire", fire);
        f("plane", plane);
        f("waterWave", waterWave);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = 1, .keepWidth = true}); }

    void OnStart() override {
        ClickHappen += [this](SceneObject) { TapLeaf(); };
        ColliderHappen += [this](SceneObject, SceneObject visitor) {
            if (visitor == frog && ClaimWin()) StartRoutine(Peck());
            if (visitor.Name() == "Sheep" && ClaimFailure()) StartRoutine(CountSheep());
        };
    }

    void OnPhysicsStep(float dt) override {
        streak.Step(dt);
        if (streak.clickTime <= 1.2f) waterWave.Hide();
        // The claim stands last, so that failure is claimed only once the rub is complete.
        if (!IsDecided() && rub.Step() && ClaimFailure()) StartRoutine(SignalPlane());
    }

    void TapLeaf() {
        if (IsDecided()) return;
        waterWave.Show();
        waterWave.SetScale(0.5f);
        waterWave.TweenScale(0.8f, 0.5f);
        VibratorManager::Trigger(HapticKind::HeavyImpact);
        // Tap runs first, so taps are counted whatever the diadema's state. The diadema doubles as
        // the flag that the frog is on its way: FrogComesOut shows it, and a later streak starts
        // no second hop.
        if (streak.Tap() && !diadema.IsActive()) StartRoutine(FrogComesOut());
    }

    Routine FrogComesOut() {
        lotusLeaf.TweenLocalX(0.36f, 2);
        FadeIn(diadema, 1.5f);
        co_await FadeIn(frog_Idle, 1.5f);
        co_await Wait(1);
        waterWave.Hide();
        Enable<Collider>(lotusLeaf, false);
        const auto hop = GetBezierPath::setPath(frog.LocalPosition(), {0.64f, -1.77f}, 1);
        co_await frog.TweenLocalPath(hop, 1.5f).SetEase(Ease::OutSine);
        // Collider and dragging come on only after the hop has been awaited, so the finger cannot
        // pull against the path.
        Enable<Collider>(frog, true);
        frog.Add<DragController>()->drageType = DrageType::Lock;
    }

    Routine Peck() {
        Enable<DragController>(frog, false);
        co_await frog.TweenLocalPosition({-1.02f, -0.956f}, 0.5f);
        frog_Idle.Hide();
        FadeIn(diadema, 0.5f);
        co_await FadeIn(frog_Kiss, 0.5f);
        co_await Wait(1);
        Correct();
    }

    void Correct() {
        Swap(frog, boy);
        Swap(girl_Sleep, girl_Amazing);
        diadema.SetParent(boy);
        // Set after the new parent, because the offset is measured from the boy.
        diadema.SetLocalPosition({-0.11f, 1.17f});
        Win(boy.Position());
    }

    Routine CountSheep() {
        co_await FadeIn(dream, 1);
        for (int sheep = 0; sheep < 3; ++sheep) co_await FadeIn(dream.Child(sheep), 1);
        dream.Child(3).Show();
        co_await dream.Child(3).Child(0).TweenText(".....", 2);
        Fail(1, Origin);
    }

    // The pilot takes the fire for a call for help, and flies off with her still asleep.
    Routine SignalPlane() {
        FadeIn(fire, 0.5f);
        co_await Fly({-1.35f, 0.16f}, 0.75f, 2);
        co_await Wait(0.5f);
        girl_Sleep.SetParent(plane);
        // She reaches the plane's origin in 0.9 seconds, just before the awaited one-second shrink
        // ends and she is hidden.
        girl_Sleep.TweenLocalPosition({0, 0}, 0.9f);
        co_await girl_Sleep.TweenScale(0.45f, 1);
        girl_Sleep.Hide();
        plane.SetFlipX(false);
        co_await Fly({1.11f, 2.28f}, 0.2f, 2.5f);
        Fail(1, Origin);
    }

    // Both tweens last equally long, so awaiting the returned move also covers the scaling.
    Tween Fly(Vec2 to, float scale, float seconds) const {
        plane.TweenScale(scale, seconds);
        return plane.TweenLocalPosition(to, seconds);
    }

    SceneObject frog, diadema, frog_Idle, frog_Kiss;
    SceneObject lotusLeaf, waterWave;
    SceneObject boy, girl_Sleep, girl_Amazing;
    SceneObject dream, fire, plane;
    TapStreak streak{.taps = 5};
    RubDetector rub{.target = "Firewood"};
};

REGISTER_COMPONENT(Level84);

}  // namespace
