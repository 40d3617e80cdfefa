#pragma once

#include <array>

#include "engine/draw/DrawList.h"

using Triangle = std::array<Vertex, 3>;

/// Blends a triangle (pixels, y down) onto an opaque bitmap as a graphics card would; `texture` may be null.
/// SDL's software triangles will not do: they are unfiltered, snap to whole texels and overflow when large.
void FillTriangle(Bitmap& target, Region clip, Triangle corners, const Bitmap* texture, Texel tint);
