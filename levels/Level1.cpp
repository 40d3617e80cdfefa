// Tapping the girl only makes her turn over. A swipe opens the curtain, and the daylight wakes her.

#include "interaction/LevelKit.h"

namespace {

class Level1 final : public BaseLevel {
    enum GirlFrame { Asleep, Awake, Disturbed };

    void Bind(Fields& f) override {
        f("Girl", Girl);
        f("Window", Window);
    }

    void OnCreate() override { ScreenFit(*this, {.narrow = 0.8f}); }

    void OnStart() override {
        SlideHappen += [this](SceneObject) { GirlAwake(); };
        ClickHappen += [this](SceneObject) { GirlDontAwake(); };
    }

    void GirlAwake() {
        if (!ShowRight()) return;
        Swap(Window.Child(0), Window.Child(1));
        After(0.5f, [this] {
            ShowOnly(Girl, Awake);
            // Drops the return to sleep that an earlier tap may have left pending. Otherwise a tap
            // at 0 s and a swipe at 0.2 s would show her awake at 0.7 s and asleep again at 2 s.
            CancelInvoke();
            DelayToNext();
        });
    }

    void GirlDontAwake() {
        if (HasWon()) return;
        ShowWrong();
        ShowOnly(Girl, Disturbed);
        // A pending timer is not restarted: taps at 0 s and 1.5 s still put her back to sleep at 2
        // s.
        if (!delayToSleep.IsPending()) delayToSleep = Invoke(2, [this] { ShowOnly(Girl, Asleep); });
    }

    SceneObject Girl;
    SceneObject Window;
    OneShotTimer delayToSleep;
};

REGISTER_COMPONENT(Level1);

}  // namespace
