// The toy circuit has a gap that nothing on the table can bridge. With the switch closed, two fingers do.

#include "engine/draw/SpriteRenderer.h"
#include "interaction/LevelKit.h"

namespace {

class Level35 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("Light", Light);
        f("targetPos1", targetPos1);
        f("targetPos2", targetPos2);
        f("fingerCheckDis", fingerCheckDis);
    }

    void OnCreate() override { ScreenFit(*this, {.narrow = 0.85f, .keepWidth = true, .reach = 2.05f}); }

    void OnStart() override {
        ClickHappen += [this](SceneObject lever) {
            if (HasFailed()) return;
            isSwitch = !isSwitch;
            ShowOnly(lever, isSwitch ? 1 : 0);
        };
        DragHappen += DragEvent;
        ColliderHappen += [this](SceneObject thing, SceneObject other) {
            if (other.Name() != "Check" || !isSwitch || IsDecided()) return;
            // Laid in the gap, it is seen to be too short.
            Enable<DragController>(thing, false);
            thing.TweenPosition(other.Position(), 0.15f);
            Fail(1.5f, Origin);
        };
    }

    static void DragEvent(SceneObject thing) {
        if (thing.Name() == "line") return;
        Enable<SpriteRenderer>(thing, false);
        thing.Child(0).Show();
    }

    static Routine Rattle(SceneObject lever) {
        for (const float angle : {10.f, -8.f, 4.f, 0.f}) co_await lever.TweenAngle(angle, 0.06f);
    }

    void OnUpdate(float) override {
        const auto touches = Input::Touches();
        if (touches.size() != 2) rattled = false;
        if (IsDecided() || touches.size() != 2) return;
        const auto on = [&](int finger, SceneObject end) {
            return Distance(Camera::ScreenToWorld(touches[finger].position), end.Position()) < fingerCheckDis;
        };
        const bool bridged = (on(0, targetPos1) && on(1, targetPos2)) || (on(1, targetPos1) && on(0, targetPos2));
        if (bridged && !isSwitch && !rattled) {
            // The body closes the gap, but the open switch still breaks the circuit: it rattles.
            rattled = true;
            StartRoutine(Rattle(Object().Find("Switch")));
        }
        if (bridged && isSwitch) {
            ShowOnly(Light, 1);
            Win(Origin);
        }
    }

    SceneObject Light;
    SceneObject targetPos1;
    SceneObject targetPos2;
    float fingerCheckDis = 0;
    bool isSwitch = false;
    bool rattled = false;  ///< Once for each pair of fingers on the open circuit.
};

REGISTER_COMPONENT(Level35);

}  // namespace
