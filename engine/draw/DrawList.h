#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/draw/Texture.h"

struct Vertex {
    Vec2 position;  ///< Screen pixels from the bottom left.
    Vec2 uv;        ///< 0 to 1 from the texture's top left.
};

/// Triangles with one texture and one tint. A quad is corners 0 1 2, 0 2 3.
struct Batch {
    std::shared_ptr<Texture> texture;  ///< None for a flat colour.
    Color color = White;
    std::optional<Rect> clip;  ///< Screen pixels.
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

/// One frame's picture, from back to front.
struct DrawList {
    PixelSize screen{};
    Color background = White;
    std::vector<Batch> batches;
};
