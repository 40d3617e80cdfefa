#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/Sound.h"

/// The audio device, and the mixer that plays sounds on it. Where there is no device it warns once and its sounds play
/// unheard. It must outlive them.
class Speaker {
public:
    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    /// Throws ResourceError for a missing or malformed file.
    std::unique_ptr<Sound> Load(const std::filesystem::path& file);
    /// Throws as Load does, without a device.
    static void Check(const std::filesystem::path& file);

    struct Mixer;

private:
    std::unique_ptr<Mixer> mixer;
};
