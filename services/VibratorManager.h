#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "sdk/Haptics.h"

using sdk::HapticKind;

/// Haptics, and the player's switch for them.
class VibratorManager final : public Component {
public:
    static bool VibratorEnable();
    static void SetVibratorEnable(bool value);
    static void Switch() { SetVibratorEnable(!VibratorEnable()); }
    /// Tells `callback` the state of the switch now and at every change.
    static void BindEvent(std::function<void(bool)> callback);

    /// One haptic, unless they are switched off.
    static void Trigger(HapticKind level);
    /// Like Trigger, but at most once in `interval` seconds.
    static void UpdateTrigger(HapticKind level, float interval);
    /// Part of a puzzle, so the switch does not stop it.
    static void StartContinuousVibration(float intensity, float sharpness, float duration,
                                         HapticKind fallbackOldiOS = HapticKind::None);
    static void StopContinuousVibration();

    static bool IsiPadOriPod();
    static bool IsTapticEngine();

    void OnCreate() override { instance = this; }

private:
    static inline Ref<VibratorManager> instance;
    Event<bool> _onSwitch;
    float _lastTriggerTime = 0;
};
