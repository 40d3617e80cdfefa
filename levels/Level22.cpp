// This time the window behind the curtain is boarded up. The hammer lets the sun in.

#include "interaction/LevelKit.h"

namespace {

// Sliding and dragging only prepare the scene, by changing the window's picture and the hammer's
// drawing order. The outcome hangs on contacts, told apart by the zone's name: one puts the girl
// in her helmet, the other starts the routine that swings the hammer, swaps the window and ends
// the level.
class Level22 final : public BaseLevel {
    enum GirlFrame { Asleep, Helmeted, Awake };
    static constexpr float SwingTime = 0.3f;

    void Bind(Fields& f) override {
        f("Windows", Windows);
        f("SunWindow", SunWindow);
        f("Girl", Girl);
        f("RightPos", RightPos);
        f("Hammer", Hammer);
    }

    void OnCreate() override { ScreenFit(*this, {.narrow = 0.8f}); }

    void OnStart() override {
        SlideHappen += [this](SceneObject) { ShowOnly(Windows, 1); };
        DragHappen += [this](SceneObject) { Hammer.SetSortingOrder(4); };
        ColliderHappen += [this](SceneObject zone, SceneObject) { ColliderEvent(zone); };
    }

    void ColliderEvent(SceneObject zone) {
        if (HasWon()) return;
        if (zone.Name() == "Sleep") ShowOnly(Girl, Helmeted);
        if (zone.Name() == "Open") StartRoutine(SmashWindow());
    }

    Routine SmashWindow() {
        // Claimed before the first wait, as the swings take 0.6 seconds before the window gives
        // way.
        ClaimWin();
        Enable<DragController>(Hammer, false);
        // Not awaited, so this turn runs alongside the first swing.
        Hammer.TweenYAngle(180, SwingTime);
        co_await Hammer.TweenAngle(320, SwingTime);
        co_await Hammer.TweenAngle(210, SwingTime);

        Hammer.Hide();
        Swap(Windows, SunWindow);
        ShowOnly(Girl, Awake);
        ShowRight(RightPos.Position());
        co_await Wait(1);
        DelayToNext();
    }

    SceneObject Windows;
    SceneObject SunWindow;
    SceneObject Girl;
    SceneObject RightPos;
    SceneObject Hammer;
};

REGISTER_COMPONENT(Level22);

}  // namespace
