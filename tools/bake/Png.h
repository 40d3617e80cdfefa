#pragma once

#include <filesystem>

#include "tools/bake/Sprite.h"

namespace bake {

// Writes RGBA with straight alpha. Transparent pixels beside the ink take its colour, so scaling leaves no dark fringe.
void WritePng(const Surface& surface, const std::filesystem::path& file);

}  // namespace bake
