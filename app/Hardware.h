#pragma once

#include <SDL.h>

#include <memory>

#include "engine/base/Math.h"

/// The accelerometer and the vibrator, on machines that have them.
class Hardware {
public:
    Hardware();

    /// In g; upright when there is no sensor.
    Vec3 Gravity() const;
    /// The first call looks for the vibrator, which would lengthen the start; nothing vibrates before the first press.
    void Vibrate(float strength, float seconds);

private:
    void FindVibrator();

    bool vibratorSought = false;
    std::unique_ptr<SDL_Sensor, void (*)(SDL_Sensor*)> accelerometer{nullptr, SDL_SensorClose};
    std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> vibrator{nullptr, SDL_HapticClose};
};
