#pragma once

#include <array>

#include "engine/base/Math.h"

namespace GetBezierPath {

/// The point at `t` of the quadratic curve that `center` bends.
inline Vec2 GetBezierPoint(float t, Vec2 start, Vec2 center, Vec2 end) {
    return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * center + t * t * end;
}

/// The arc of a thrown thing, without its start.
inline std::array<Vec2, 12> setPath(Vec2 startPoint, Vec2 endPoint, float height, Vec2 direction = {0, 1}) {
    const Vec2 center = direction * height + (startPoint + endPoint) / 2.f;
    std::array<Vec2, 12> path;
    for (int k = 1; k <= 12; ++k)
        path[k - 1] = GetBezierPoint(static_cast<float>(k) / 12, startPoint, center, endPoint);
    return path;
}

}  // namespace GetBezierPath
