#pragma once

#include <cairo.h>

#include <memory>

#include "tools/bake/Linker.h"

namespace bake {

inline constexpr double kSvgUnitsPerWorldUnit = 100;
// Transparent pixels on each side, so that a scaled or turned sprite keeps a smooth edge.
inline constexpr int kPadding = 1;

using Surface = std::shared_ptr<cairo_surface_t>;
using Painter = std::shared_ptr<cairo_t>;

// A transparent picture with premultiplied alpha.
Surface MakeSurface(int width, int height);
Painter MakePainter(const Surface& surface);

// A drawn sprite, trimmed and padded. Lengths are pixels, from the top left.
struct Sprite {
    std::string id;
    Surface picture;
    int width;
    int height;
    int pivotX;
    int pivotY;
    double density;  // Pixels to a world unit.
    double slice;    // The nine-slice border, or 0.
};

// Draws a sprite of the linker's main sheet. Throws if there is none of this id or it draws nothing.
Sprite RenderSprite(Linker& linker, const std::string& id);

}  // namespace bake
