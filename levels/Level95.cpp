// Three treasures lie in the dragon's heap. The magnifier finds them, but must be away whenever the dragon looks.

#include "interaction/LevelKit.h"
#include "services/VibratorManager.h"

namespace {

// Doze loops through the dragon's sleep and waking, while collisions are judged as they come: one
// owned by Sight fails the level, and any other collects the thing met. Collect fills the boxes in
// order and, at the third treasure, ends the loop before it wins.
class Level95 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("eyelid", eyelid);
        f("warning", warning);
        f("Sight", Sight);
        f("head_Idle", head_Idle);
        f("head_Angry", head_Angry);
        f("boxs", boxs);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = 1}); }

    void OnStart() override {
        ColliderHappen += [this](SceneObject own, SceneObject other) {
            if (IsDecided()) return;
            if (own != Sight) return Collect(other);
            Swap(head_Idle, head_Angry);
            Fail(1.1f, Origin);
        };
        StartRoutine(Doze());
    }

    // A round lasts 5.8 seconds: the eye is shut for 4, with the warning on for the last 2 of
    // them, then open for 1.8.
    Routine Doze() {
        while (true) {
            Swap(Sight, eyelid);
            co_await Wait(2);
            warning.Show();
            co_await Wait(2);
            warning.Hide();
            Swap(eyelid, Sight);
            co_await Wait(1.8f);
        }
    }

    void Collect(SceneObject treasure) {
        VibratorManager::Trigger(HapticKind::HeavyImpact);
        // Without its collider the treasure cannot be collected again on its way to the box.
        Enable<Collider>(treasure, false);
        treasure.SetSortingOrder(8);
        treasure.SetParent(boxs.at(boxIndex));
        treasure.TweenLocalPosition({}, 1.5f);
        if (++boxIndex < 3) return;
        ClaimWin();
        // Otherwise Doze could open the eye in the 1.3 seconds before Win. Once it has stopped,
        // nothing else would hide a warning that is still up.
        StopAllRoutines();
        warning.Hide();
        Invoke(1.3f, [this] { Win(Origin); });
    }

    SceneObject eyelid;
    SceneObject warning;
    SceneObject Sight;
    SceneObject head_Idle;
    SceneObject head_Angry;
    std::vector<SceneObject> boxs;
    int boxIndex = 0;
};

REGISTER_COMPONENT(Level95);

}  // namespace
