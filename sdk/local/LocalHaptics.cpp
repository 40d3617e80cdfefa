/*
 * Turns a haptic kind into a strength and a length from a fixed table, logs it and passes it to
 * the host's rumble function.
 */
#include "sdk/local/LocalHaptics.h"

#include <array>
#include <stdexcept>

namespace sdk {
namespace {

struct Pulse {
    const char* name;
    float strength;
    float seconds;
};

// In the order of HapticKind.
constexpr std::array<Pulse, 9> pulses = {{
    {"Selection", 0.3f, 0.02f},
    {"Success", 0.6f, 0.12f},
    {"Warning", 0.7f, 0.18f},
    {"Failure", 0.9f, 0.25f},
    {"LightImpact", 0.4f, 0.03f},
    {"MediumImpact", 0.7f, 0.05f},
    {"HeavyImpact", 1.0f, 0.08f},
    {"RigidImpact", 1.0f, 0.03f},
    {"SoftImpact", 0.4f, 0.08f},
}};

}  // namespace

void LocalHaptics::Play(HapticKind kind) {
    // Checked before anything else, so with the fault on even None throws.
    if (context.faults.haptics) throw std::runtime_error("The vibration motor does not answer");
    if (kind == HapticKind::None) return;
    // The enum value is the index, so a new kind needs its row at the same place; a value past the
    // table makes at() throw.
    const Pulse& pulse = pulses.at(static_cast<std::size_t>(kind));
    context.log.Write({Channel::Haptics, pulse.name, {}});
    context.host.rumble(pulse.strength, pulse.seconds);
}

void LocalHaptics::StartContinuous(float intensity, float sharpness, float seconds, HapticKind) {
    context.log.Write(
        {Channel::Haptics, "Continuous", {{"intensity", intensity}, {"sharpness", sharpness}, {"seconds", seconds}}});
    context.host.rumble(intensity, seconds);
}

// Strength 0 stops the motor because each rumble call replaces the one before.
void LocalHaptics::StopContinuous() { context.host.rumble(0, 0); }

}  // namespace sdk
