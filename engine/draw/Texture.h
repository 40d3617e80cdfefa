#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Math.h"

/// Straight alpha.
struct Texel {
    std::uint8_t r, g, b, a;
};

/// A picture, with its top row first.
class Texture {
public:
    /// The file is decoded only when its texels are needed.
    Texture(std::filesystem::path file, PixelSize size);
    Texture(PixelSize size, std::vector<Texel> texels);
    ~Texture();

    PixelSize Size() const;
    /// Throws ResourceError if the file cannot be decoded.
    std::span<Texel> Texels();
    /// Notes that the texels from `min` up to but not including `max` were written; all notes of a frame make one upload.
    void MarkChanged(glm::ivec2 min, glm::ivec2 max);
};
