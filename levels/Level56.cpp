// The door opens for exactly ten knocks, but the counter misses the ninth.

#include "interaction/LevelKit.h"
#include "services/VibratorManager.h"

namespace {

class Level56 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("counterText", counterText);
        f("doorClose", doorClose);
        f("doorOpen", doorOpen);
        f("woman", woman);
        f("pointer", pointer);
    }

    // On a tablet the doorstep is drawn larger and a little lower, so that bare ground does not take a quarter of the
    // screen.
    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = {1.2f, {0, -0.05f}}}); }

    void OnStart() override {
        ClickHappen += [this](SceneObject) { Knock(); };
    }

    void Knock() {
        turned = 0;
        ++counterNum;
        VibratorManager::Trigger(HapticKind::MediumImpact);
        Log::Debug("{}", counterNum);
        counterText.SetText(std::to_string(counterNum < 9 ? counterNum : counterNum - 1));
    }

    void OnPhysicsStep(float dt) override {
        if (counterNum == 0 || HasWon()) return;
        turned = std::min(turned + 150 * dt, 360.f);
        pointer.SetAngle(turned);
        if (turned < 360) return;
        if (counterNum == 10) {
            Swap(doorClose, doorOpen);
            woman.Show();
            Win(doorOpen.Position());
        } else {
            counterNum = 0;
            counterText.SetText("0");
            ShowWrong(Origin);
        }
    }

    SceneObject counterText;
    SceneObject doorClose;
    SceneObject doorOpen;
    SceneObject woman;
    SceneObject pointer;
    int counterNum = 0;
    float turned = 0;  ///< Degrees since the last knock.
};

REGISTER_COMPONENT(Level56);

}  // namespace
