// The prize wheel is rigged never to stop with the prize under the pointer. But the pointer can be turned.

#include "interaction/LevelKit.h"
#include "interaction/SlideMove.h"
#include "interaction/TwoFrameFlip.h"

namespace {

// Spins a wheel and judges where it stops. Drive starts it or hands it to Brake, which slows it
// from OnUpdate and gives the verdict at standstill. Contact events keep isInPointer up to date,
// and sliding turns the pointer, which can change that contact.
class Level42 final : public BaseLevel {
    static constexpr Vec2 Mark{1.8f, 2.2f};

    void Bind(Fields& f) override {
        f("Wheel", Wheel);
        f("Pointer", Pointer);
        f("PointerChild", PointerChild);
        f("StartLine", StartLine);
    }

    void OnCreate() override { ScreenFit(*this, {.narrow = 0.85f}); }

    void OnStart() override {
        ClickHappen += [this](SceneObject tapped) { Drive(tapped.Name() == "start"); };
        SlideHappen += [this](SceneObject) { TurnPointer(); };
        ColliderHappen += [this](SceneObject, SceneObject) { isInPointer = true; };
        ColliderFinish += [this](SceneObject, SceneObject) { isInPointer = false; };
    }

    void Drive(bool on) {
        isSpeedDown = !on;
        StartLine.SetActive(on);
        // Ends the running flip of the line's two pictures, so that a restart doesn't leave two
        // going.
        StopAllRoutines();
        if (!on) return;
        Speed = 200;
        StartRoutine(TwoFrameFlip(StartLine.Child(0), StartLine.Child(1), 0.5f));
    }

    void TurnPointer() {
        const Vec2 lead = slide.TakeLead() * Vec2{750, 1334} / Screen::Size().x;
        const Vec2 tip = PointerChild.Position();
        // The signs depend on which side of the point (0.11, 0.18) the tip lies, so a drag to the
        // right turns the pointer one way when the tip is above and the other way when below.
        Pointer.Rotate(((tip.y > 0.18f ? -lead.x : lead.x) + (tip.x > 0.11f ? lead.y : -lead.y)) * 3 * FrameTime);
    }

    void OnUpdate(float dt) override {
        if (HasWon()) return;
        slide.Update();
        if (isSpeedDown) Brake(dt);
        Wheel.Rotate(-Speed * dt);
    }

    void Brake(float dt) {
        // Below 1 or above 269 degrees the wheel may not stop. There it loses 5 a second down to
        // speed 10, then nothing: at speed 8 it keeps turning until it leaves that arc, where the
        // full 40 applies.
        const bool notStop = Speed > 0 && (Wheel.Angle() < 1 || Wheel.Angle() > 269);
        Speed -= (!notStop ? 40.f : Speed > 10 ? 5.f : 0.f) * dt;
        if (Speed > 0) return;
        // Cleared so that one stop gives one verdict.
        isSpeedDown = false;
        Speed = 0;
        isInPointer ? Win(Mark) : ShowWrong(Mark);
    }

    SceneObject Wheel;
    SceneObject Pointer;
    SceneObject PointerChild;
    SceneObject StartLine;
    SlideMove slide;
    float Speed = 0;  ///< Degrees a second.
    bool isSpeedDown = false;
    bool isInPointer = false;
};

REGISTER_COMPONENT(Level42);

}  // namespace
