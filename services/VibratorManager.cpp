/*
 * Plays haptics through the SDK and keeps the player's switch in the stored settings, where it
 * counts as on until changed. Subscribers and the throttle's time belong to the created component,
 * so that must exist before anyone binds, switches or calls UpdateTrigger.
 */
#include "services/VibratorManager.h"

#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/scene/Templates.h"
#include "services/OutsideServices.h"

REGISTER_COMPONENT(VibratorManager);

bool VibratorManager::VibratorEnable() { return Stored().GetInt("VibratorEnable", 1) == 1; }

void VibratorManager::SetVibratorEnable(bool value) {
    Stored().SetInt("VibratorEnable", value ? 1 : 0);
    instance->_onSwitch(value);
}

void VibratorManager::BindEvent(std::function<void(bool)> callback) {
    if (!callback) return;
    instance->_onSwitch += callback;
    callback(VibratorEnable());
}

// An exception from the haptics is logged and goes no further, so it cannot interrupt the caller.
void VibratorManager::Trigger(HapticKind level) try {
    if (VibratorEnable()) Sdk().haptics.Play(level);
} catch (const std::exception& error) {
    Log::Info("Error:{}", error.what());
}

void VibratorManager::UpdateTrigger(HapticKind level, float interval) {
    // One time is shared by all levels. With an interval of 0.5 and a last trigger at 5.0, a call
    // at 5.25 is dropped and one at 5.5 plays.
    if (GameTime() - instance->_lastTriggerTime < interval) return;
    Trigger(level);
    instance->_lastTriggerTime = GameTime();
}

void VibratorManager::StartContinuousVibration(float intensity, float sharpness, float duration,
                                               HapticKind fallbackOldiOS) {
    Sdk().haptics.StartContinuous(intensity, sharpness, duration, fallbackOldiOS);
}

void VibratorManager::StopContinuousVibration() { Sdk().haptics.StopContinuous(); }

bool VibratorManager::IsiPadOriPod() {
    const std::string model = Phone::Model();
    return model.find("Pad") != model.npos || model.find("Pod") != model.npos;
}

// A model's name is six letters, its generation, a comma and its variant.
bool VibratorManager::IsTapticEngine() {
    const std::string model = Phone::Model();
    // The length check also makes reading model[7] below valid.
    if (IsiPadOriPod() || model.size() < 8) return false;
    // "iPhone9,1" has its comma at index 7, so one digit is read and 9 passes; "iPhone10,3" reads
    // two digits, and "iPhone8,1" fails.
    return ParseNumber<int>(model.substr(6, model[7] == ',' ? 1 : 2)).value_or(0) > 8;
}
