// The detector finds a ruby, a dull sword and a hammer in the sand. The real sword is the first two put together.

#include <set>

#include "interaction/LevelKit.h"
#include "services/VibratorManager.h"

namespace {

class Level55 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("alarm_Pointer", alarm_Pointer);
        f("sleep_Pointer", sleep_Pointer);
        f("detector_Alarm", detector_Alarm);
        f("detector_Sleep", detector_Sleep);
        f("ruby", ruby);
        f("sword_Wrong", sword_Wrong);
        f("sword_Right", sword_Right);
    }

    // On a tablet the beach is drawn larger and lower, so that bare sand does not take a quarter of the screen.
    void OnCreate() override {
        ScreenFit(*this, {.normal = {1, {0, 0.3f}}, .narrow = 0.8f, .wide = {1.25f, {0, -0.1f}}});
    }

    void OnStart() override {
        ColliderHappen += [this](SceneObject own, SceneObject other) {
            if (HasWon()) return;
            if (own.Name() == "Detector") Find(other);
            if (own == sword_Wrong) Join();
        };
        ColliderFinish += [this](SceneObject own, SceneObject other) {
            if (own.Name() == "AlarmScan" || other == sword_Wrong) Swap(detector_Alarm, detector_Sleep);
        };
    }

    void OnUpdate(float dt) override {
        for (const SceneObject needle : {alarm_Pointer, sleep_Pointer}) needle.Rotate(100 * dt);
    }

    void Find(SceneObject thing) {
        if (!found.insert(thing.Name()).second) return;
        Swap(detector_Sleep, detector_Alarm);
        // In the sand's own units, so that it clears the surface on every screen.
        thing.TweenLocalY(thing == ruby ? -2.467f : -2.599f, 2).OnComplete([thing] {
            thing.SetSortingOrder(1);
            Enable<DragController>(thing, true);
        });
        VibratorManager::Trigger(HapticKind::HeavyImpact);
    }

    void Join() {
        ruby.Hide();
        sword_Right.SetPosition(sword_Wrong.Position());
        Swap(sword_Wrong, sword_Right);
        Win(sword_Right.Position());
    }

    SceneObject alarm_Pointer;
    SceneObject sleep_Pointer;
    SceneObject detector_Alarm;
    SceneObject detector_Sleep;
    SceneObject ruby;
    SceneObject sword_Wrong;
    SceneObject sword_Right;
    std::set<std::string> found;
};

REGISTER_COMPONENT(Level55);

}  // namespace
