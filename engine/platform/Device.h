#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/base/Math.h"
#include "engine/platform/DeviceLanguage.h"

enum class DeviceOrientation { Portrait, PortraitUpsideDown };

struct Finger {
    int id = 0;       ///< Never used again for a later press.
    Vec2 position{};  ///< Screen pixels from the bottom left.
    bool lifted = false;
};

/// The state of the device in one frame.
struct DeviceInput {
    /// In order of arrival. A finger is reported down for at least one frame, then once more as lifted.
    std::vector<Finger> fingers;
    float scroll = 0;             ///< The mouse wheel; a notch upwards is 0.1.
    std::string typed;            ///< UTF-8 for a focused text field, with '\b' for backspace and '\n' for enter.
    std::string keys;             ///< Keys that went down outside a text field, as lower-case ASCII.
    Vec3 acceleration{0, -1, 0};  ///< In g; x is positive when tilted to the right.
    DeviceOrientation orientation = DeviceOrientation::Portrait;
};

using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// Everything the game learns from the outside world, so that the same input gives the same run.
class Device {
public:
    virtual ~Device() = default;

    /// Fixed for a run.
    virtual PixelSize ScreenSize() const = 0;
    virtual DeviceLanguage Language() const = 0;
    virtual std::string Model() const = 0;
    virtual unsigned RandomSeed() const = 0;
    virtual LocalTime Now() const = 0;

    /// Called once a frame.
    virtual DeviceInput ReadInput() = 0;
    /// Tells whether a text field has the focus, which is when a phone shows its keyboard.
    virtual void SetTextInput(bool active) = 0;
    /// `strength` is 0 to 1.
    virtual void Vibrate(float strength, float seconds) = 0;
    /// Throws ResourceError for a missing or malformed file. With no speaker the sound is silent.
    virtual std::unique_ptr<Sound> LoadSound(const std::filesystem::path& file) = 0;
};
