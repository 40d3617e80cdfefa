#pragma once

#include <filesystem>
#include <vector>

#include "tools/bake/Voice.h"

namespace bake {

// A sound as written in data/sound; the README there describes the format.
struct Score {
    struct Note {
        const Voice* voice;
        double start, length;  // In beats.
        double frequency;
        double level;
    };

    double tempo = 120;
    double loopBeats = 0;  // 0 for a sound that plays once.
    double peakDecibels = -6;
    double reverb = 0;
    std::vector<Note> notes;
};

// Throws on a mistake, naming the file and line.
Score ReadScore(const std::filesystem::path& file);

}  // namespace bake
