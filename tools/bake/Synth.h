#pragma once

#include <cstdint>

#include "tools/bake/Score.h"

namespace bake {

inline constexpr int kSampleRate = 32000;

// Plays the score into mono samples. What rings past the end of a loop is added to its start, so it has no seam.
std::vector<int16_t> Synthesise(const Score& score);

// Writes a mono 16-bit WAV file.
void WriteWav(const std::vector<int16_t>& samples, const std::filesystem::path& file);

}  // namespace bake
