// All three readings are guesses. A thermometer takes time: hold it until its column rises.

#include "interaction/Flinch.h"
#include "interaction/LevelKit.h"
#include "services/VibratorManager.h"

namespace {

class Level21 final : public BaseLevel {
    static constexpr float BuzzAfter = 0.3f;
    static constexpr float RiseAfter = 1.5f;

    void Bind(Fields& f) override {
        f("temParent", temParent);
        f("buzz", buzz);
        f("poorly", poorly);
        f("nursed", nursed);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1.2f}); }

    void OnStart() override {
        ClickHappen += [](SceneObject answer) { ShowWrong(answer.Position()); };
    }

    void OnUpdate(float dt) override {
        if (IsEnding()) return;
        // Over at once: a finger that slides on to the thermometer from her must not leave her shrunk while it
        // measures.
        if (Input::PointerDown() && PointsAt(poorly.Name())) wince.Start(poorly);
        if (!Input::PointerHeld() || !PointsAt("Thermometer (2)")) return StopMeasuring();
        if (temperatureTime > BuzzAfter) {
            VibratorManager::StartContinuousVibration(1, 1, 2);
            buzz.Show();
        }
        if (temperatureTime > RiseAfter && ClaimWin()) StartRoutine(Rise());
        temperatureTime += dt;
    }

    void StopMeasuring() {
        VibratorManager::StopContinuousVibration();
        buzz.Hide();
        temperatureTime = 0;
    }

    Routine Rise() {
        co_await temParent.TweenScaleY(4.61361f, 0.5f).SetEase(Ease::Linear);
        StopMeasuring();
        Swap(poorly, nursed);
        Win(temParent.Position());
    }

    SceneObject temParent;
    SceneObject buzz;
    SceneObject poorly;
    SceneObject nursed;
    float temperatureTime = 0;
    Flinch wince;
};

REGISTER_COMPONENT(Level21);

}  // namespace
