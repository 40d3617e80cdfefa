#pragma once

#include <cstdint>

namespace sdk {

enum class HapticKind : std::int32_t {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

// The device's vibration motor.
class Haptics {
public:
    virtual ~Haptics() = default;

    // Throws if the motor refuses.
    virtual void Play(HapticKind kind) = 0;
    // Intensity and sharpness run from 0 to 1. A device that cannot hold a vibration plays `fallback`.
    virtual void StartContinuous(float intensity, float sharpness, float seconds, HapticKind fallback) = 0;
    virtual void StopContinuous() = 0;
};

}  // namespace sdk
