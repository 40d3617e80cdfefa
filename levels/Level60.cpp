// The mosquito is copied as anything on a phone is: by a long press. The copy goes onto the board.

#include <utility>

#include "interaction/LevelKit.h"
#include "services/VibratorManager.h"

namespace {

// Times a hold on the mosquito until the copy button appears, swaps that button for a draggable
// copy, and judges the copy by its distance from the board when OK is tapped.
class Level60 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("mosquito", mosquito);
        f("mosquito_Copy", mosquito_Copy);
        f("copyButton", copyButton);
        f("oKButton", oKButton);
        f("backboard_2", backboard_2);
    }

    void OnCreate() override {
        ScreenFit(*this, {.normal = {0.9f, {0, 0.3f}}, .narrow = 0.9f, .wide = {0.9f, {0, 0.3f}}});
    }

    void OnStart() override {
        // Every tap that is not on the OK button counts as one on the copy button.
        ClickHappen += [this](SceneObject tapped) { tapped == oKButton ? Judge() : Copy(); };
        DragHappen += [this](SceneObject) { Carry(); };
    }

    void OnPhysicsStep(float dt) override {
        // The time is zeroed first and put back only while the hold lasts, so lifting or sliding
        // off starts it again.
        const float before = std::exchange(holdTime, 0);
        if (HasWon() || !Input::PointerHeld() || !PointsAt("Mosquito")) return;
        holdTime = before + dt;
        // True only on the step that crosses the mark, say from 0.59 to 0.61, so one hold buzzes
        // once.
        if (before <= 0.6f && holdTime > 0.6f) Phone::Vibrate();
        if (holdTime > 1.2f) copyButton.Show();
    }

    void Copy() const {
        Enable<Collider>(mosquito, false);
        Swap(copyButton, mosquito_Copy);
        mosquito_Copy.TweenX(0.45f, 1.5f);
    }

    float FromBoard() const { return Distance(mosquito_Copy.Position(), backboard_2.Position()); }

    void Carry() const {
        // Otherwise the slide begun in Copy could still be pulling against the finger.
        mosquito_Copy.StopTweens();
        if (FromBoard() >= 1.6f) return;
        VibratorManager::Trigger(HapticKind::MediumImpact);
        Enable<DragController>(mosquito_Copy, false);
        mosquito_Copy.TweenPosition(backboard_2.Position(), 0.5f);
    }

    void Judge() {
        // Tighter than the 1.6 that starts the snap, so a copy still gliding in may be judged too
        // far off.
        if (FromBoard() < 0.65f) return Win(mosquito_Copy.Position());
        Enable<Collider>(oKButton, false);
        Fail(1, backboard_2.Position());
    }

    SceneObject mosquito;
    SceneObject mosquito_Copy;
    SceneObject copyButton;
    SceneObject oKButton;
    SceneObject backboard_2;
    float holdTime = 0;
};

REGISTER_COMPONENT(Level60);

}  // namespace
