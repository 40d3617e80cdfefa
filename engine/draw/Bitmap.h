#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

/// Straight alpha.
struct Texel {
    std::uint8_t r, g, b, a;
};

/// Texels in memory, with the top row first.
struct Bitmap {
    PixelSize size{};
    std::vector<Texel> texels;

    static Bitmap Filled(PixelSize size, Texel texel) { return {size, std::vector(Count(size), texel)}; }
    static std::size_t Count(PixelSize size) { return static_cast<std::size_t>(size.x) * size.y; }

    Texel& At(int x, int y) { return texels[y * size.x + x]; }
    const Texel& At(int x, int y) const { return texels[y * size.x + x]; }
    /// The bytes in a row.
    int Pitch() const { return size.x * static_cast<int>(sizeof(Texel)); }
};

inline Texel ToTexel(Color color) {
    const glm::vec<4, std::uint8_t> bytes = glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f;
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

/// The texels from `min` up to but not including `max`.
struct Region {
    glm::ivec2 min{};
    glm::ivec2 max{};

    glm::ivec2 Size() const { return max - min; }
    bool Empty() const { return min.x >= max.x || min.y >= max.y; }
    Region Intersection(const Region& r) const { return {glm::max(min, r.min), glm::min(max, r.max)}; }
    Region Including(const Region& r) const { return Empty() ? r : Region{glm::min(min, r.min), glm::max(max, r.max)}; }
    /// What this region touches in a copy of half the size.
    Region Halved() const { return {min / 2, (max + 1) / 2}; }
};
