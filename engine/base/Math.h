#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using PixelSize = glm::ivec2;

/// Red, green, blue and straight alpha, each 0 to 1.
using Color = glm::vec4;
inline const Color White{1, 1, 1, 1};

/// The opaque colour 0xRRGGBB.
inline Color Rgb(unsigned hex) { return Color{hex >> 16 & 255, hex >> 8 & 255, hex & 255, 255} / 255.f; }

inline float Length(Vec2 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The point a share `t` of the way from `a` to `b`; `t` is held within 0 to 1.
template <class T>
T Lerp(T a, T b, float t) {
    return a + (b - a) * std::clamp(t, 0.f, 1.f);
}

/// The unit vector along `v`, or zero if it has no length.
inline Vec2 Normalized(Vec2 v) { return Length(v) > 1e-6f ? v / Length(v) : Vec2{}; }

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    return Distance(from, to) <= step ? to : from + Normalized(to - from) * step;
}

/// The unit vector `degrees` anticlockwise from +x.
inline Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }
inline float AngleOf(Vec2 v) { return glm::degrees(std::atan2(v.y, v.x)); }

struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    /// The point at `share` of the width and height, from the bottom left.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& r) const {
        return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
    }
    Rect Including(Vec2 p) const { return {glm::min(min, p), glm::max(max, p)}; }
    Rect Intersection(const Rect& r) const { return {glm::max(min, r.min), glm::min(max, r.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A 2D transform: where the two axes and the origin land.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{};

    static Affine Rigid(Vec2 origin, float degrees) {
        const Vec2 right = Direction(degrees);
        return {right, {-right.y, right.x}, origin};
    }
    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    /// The upright rectangle around the transformed corners of `r`.
    Rect Bounds(const Rect& r) const {
        const Vec2 first = Point(r.min);
        return Rect{first, first}.Including(Point(r.max)).Including(Point(r.At({1, 0}))).Including(Point(r.At({0, 1})));
    }
    float Determinant() const { return Cross(x, y); }
    /// A collapsed transform has no inverse; every point then maps to the origin.
    Affine Inverse() const {
        const float d = Determinant();
        if (std::abs(d) < 1e-14f) return {{}, {}, {}};
        Affine inverse{Vec2{y.y, -x.y} / d, Vec2{-y.x, x.x} / d, {}};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    bool operator==(const Affine&) const = default;
};
