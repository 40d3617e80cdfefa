#pragma once

#include <map>
#include <optional>

#include "engine/platform/Device.h"

/// A phone on a simulated clock, with no screen and no speaker.
class ScriptedDevice final : public Device {
public:
    /// What was asked of one sound. Once played, it plays until it is stopped.
    struct SoundRecord {
        int plays = 0;
        bool playing = false;
    };

    PixelSize screen{750, 1334};
    DeviceLanguage language = DeviceLanguage::English;
    unsigned seed = 1;
    LocalTime start = std::chrono::local_days{std::chrono::year{2024} / 6 / 1} + std::chrono::hours{10};
    /// On a slower display, fingers are seen to move less often than frames pass.
    int displayRate = 60;
    float tilt = 0;
    bool upsideDown = false;
    std::string typed;

    std::map<std::string, SoundRecord> sounds;
    int vibrations = 0;

    /// `finger` is 0 or 1.
    void Press(int finger, Vec2 pixels);
    void Move(int finger, Vec2 pixels);
    void Lift(int finger);
    /// Lifts both fingers and holds the phone upright.
    void LetGo();
    /// None if it is not down.
    std::optional<Vec2> FingerAt(int finger) const;
    long Frames() const { return frames; }

    PixelSize ScreenSize() const override { return screen; }
    DeviceLanguage Language() const override { return language; }
    std::string Model() const override { return "Scripted"; }
    unsigned RandomSeed() const override { return seed; }
    LocalTime Now() const override;
    DeviceInput ReadInput() override;
    void SetTextInput(bool) override {}
    void Vibrate(float, float) override { ++vibrations; }
    std::unique_ptr<Sound> LoadSound(const std::filesystem::path& file) override;

private:
    struct Contact {
        int hand = 0;
        Finger seen;
        Vec2 actual{};
        bool reported = false;
        bool lifting = false;
    };
    std::vector<Contact> contacts;
    int nextId = 0;
    long frames = 0;
};
