// Tapping only wobbles the piggy bank; six quick taps crack it.

#include "engine/animation/Animator.h"
#include "interaction/Gestures.h"
#include "interaction/LevelKit.h"

namespace {

class Level102 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("piggyBank", piggyBank);
        f("coins", coins);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = 1.333f}); }

    void OnStart() override {
        ClickHappen += [this](SceneObject) { Tap(); };
    }

    // Gives the streak its sense of time; Tap only counts, so without this step quick and slow
    // taps could not be told apart.
    void OnPhysicsStep(float dt) override { streak.Step(dt); }

    void Tap() {
        // Triggered before the streak is tested, so taps that do not complete it wobble the bank
        // too.
        piggyBank->SetTrigger("Click");
        if (!streak.Tap()) return;
        Swap(piggyBank->Object(), coins);
        Invoke(1.5f, [this] { Win(Origin); });
    }

    Ref<Animator> piggyBank;
    SceneObject coins;
    TapStreak streak{.taps = 6};
};

REGISTER_COMPONENT(Level102);

}  // namespace
