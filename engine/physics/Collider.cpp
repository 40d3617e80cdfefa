/*
 * Breaks each collider into convex pieces in world units. Pieces applies the transform before it
 * builds circles, edges and polygons, so that the size limits hold for what is left after scaling.
 * OnCreate registers a collider with the physics world, which makes its shapes anew when the
 * transform changes or Reshape is called; the setters here therefore call it.
 */
#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(EdgeCollider);
REGISTER_COMPONENT(PolygonCollider);

namespace {

/// Box2D aborts on anything much thinner.
constexpr float Thinnest = 0.008f;
constexpr std::size_t MostCorners = 8;

std::vector<Vec2> Transformed(std::vector<Vec2> points, const Affine& transform) {
    for (Vec2& point : points) point = transform.Point(point);
    return points;
}

std::vector<Vec2> Corners(const Rect& r) { return {r.min, r.At({1, 0}), r.max, r.At({0, 1})}; }

/// Positive when the outline runs anticlockwise.
float Area(const std::vector<Vec2>& outline) {
    float twice = 0;
    // A fan of triangles from the first point. The unit square gives 1 + 1 = 2, halved to 1; fewer
    // than three points give 0.
    for (std::size_t i = 2; i < outline.size(); ++i)
        twice += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return twice / 2;
}

void AddPolygon(std::vector<ConvexPiece>& pieces, std::vector<Vec2> outline) {
    float longest = 0;
    for (const Vec2 a : outline) {
        for (const Vec2 b : outline) longest = std::max(longest, Distance(a, b));
    }
    // The area divided by the longest distance is a mean thickness. A box of 1 by 0.01 passes, one
    // of 1 by 0.005 does not. The area's sign is ignored, as a mirroring transform turns a box
    // clockwise.
    if (longest > Thinnest && std::abs(Area(outline)) > longest * Thinnest) pieces.push_back({std::move(outline)});
}

void AddCircle(std::vector<ConvexPiece>& pieces, Vec2 centre, float radius) {
    if (radius > Thinnest) pieces.push_back({{centre}, radius});
}

/// Cuts corners off an anticlockwise outline until the rest is convex and small enough.
void AddConcave(std::vector<ConvexPiece>& pieces, std::vector<Vec2> outline) {
    const auto corner = [&](std::size_t i) {
        const std::size_t n = outline.size();
        return std::vector{outline[(i + n - 1) % n], outline[i], outline[(i + 1) % n]};
    };
    // A corner can be cut off if it is not an inner one and no other point lies in or on its
    // triangle. Points equal to one of the triangle's own do not count.
    const auto isEar = [&](const std::vector<Vec2>& t) {
        return Area(t) >= 0 && std::ranges::none_of(outline, [&](Vec2 p) {
                   return std::ranges::count(t, p) == 0 && Cross(t[1] - t[0], p - t[0]) >= 0 &&
                          Cross(t[2] - t[1], p - t[1]) >= 0 && Cross(t[0] - t[2], p - t[2]) >= 0;
               });
    };
    // The L-shape (0,0) (2,0) (2,1) (1,1) (1,2) (0,2) loses (2,0), then (2,1), and the remaining
    // four points are convex: three pieces in all. A convex outline with more than MostCorners is
    // cut down in the same way.
    while (true) {
        bool convex = true;
        std::optional<std::size_t> ear;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            convex &= Area(corner(i)) >= 0;
            if (!ear && isEar(corner(i))) ear = i;
        }
        if (convex && outline.size() <= MostCorners) return AddPolygon(pieces, std::move(outline));
        if (!ear) return;
        AddPolygon(pieces, corner(*ear));
        outline.erase(outline.begin() + static_cast<long>(*ear));
    }
}

Vec2 Stretch(const Affine& transform) { return {Length(transform.x), Length(transform.y)}; }

}  // namespace

void Collider::Bind(Fields& f) {
    bool solid = false;
    f("solid", solid);
    isTrigger = !solid;
    f("pickable", pickable);
    f("friction", friction);
    f("bounciness", bounciness);
}

void Collider::OnCreate() { Engine::Current().physics.Add(*this); }

void BoxCollider::Bind(Fields& f) {
    Collider::Bind(f);
    f("size", size);
    f("offset", offset);
}

void BoxCollider::OnCreate() {
    const Rect own = Object().LocalRect();
    rect = size ? Rect::Around(offset, *size) : Rect{own.min + offset, own.max + offset};
    Collider::OnCreate();
}

void BoxCollider::SetRect(const Rect& value) {
    rect = value;
    // The transform is unchanged, so the world would not notice the new rectangle by itself.
    Engine::Current().physics.Reshape(*this);
}

std::vector<ConvexPiece> BoxCollider::Pieces(const Affine& transform) const {
    std::vector<ConvexPiece> pieces;
    AddPolygon(pieces, Transformed(Corners(rect), transform));
    return pieces;
}

std::vector<ConvexPiece> CapsuleCollider::Pieces(const Affine& transform) const {
    // A box of 2 by 6 at scale 1 has half sizes 1 and 3: the radius is 1 and the circles sit 2
    // above and below the centre. For a square they coincide, and AddPolygon drops the middle
    // part, which has no area.
    const Vec2 half = rect.Size() * Stretch(transform) / 2.f;
    const float radius = std::min(half.x, half.y);
    const Vec2 axis = Normalized(half.x > half.y ? transform.x : transform.y);
    const Vec2 along = axis * (std::max(half.x, half.y) - radius);
    // A little slimmer than the ends, so that its corners never catch on anything.
    const Vec2 across = Vec2{-axis.y, axis.x} * std::max(radius - 0.012f, 0.f);
    const Vec2 centre = transform.Point(rect.Centre());

    std::vector<ConvexPiece> pieces;
    AddCircle(pieces, centre - along, radius);
    AddCircle(pieces, centre + along, radius);
    AddPolygon(pieces,
               {centre - along - across, centre + along - across, centre + along + across, centre - along + across});
    return pieces;
}

void CircleCollider::Bind(Fields& f) {
    BoxCollider::Bind(f);
    std::optional<float> radius;
    f("radius", radius);
    // A radius wins over a size: 0.5 means a box of 1 by 1.
    if (radius) size = Vec2(*radius * 2);
}

std::vector<ConvexPiece> CircleCollider::Pieces(const Affine& transform) const {
    const Vec2 half = rect.Size() * Stretch(transform) / 2.f;
    std::vector<ConvexPiece> pieces;
    // Tested on the smaller half, because an object flattened along one axis would otherwise keep
    // its full circle.
    if (std::min(half.x, half.y) > Thinnest)
        AddCircle(pieces, transform.Point(rect.Centre()), std::max(half.x, half.y));
    return pieces;
}

void EdgeCollider::Bind(Fields& f) {
    Collider::Bind(f);
    f("points", points);
    if (points.size() < 2) f.Fail("needs points");
}

Rect EdgeCollider::LocalBounds() const {
    if (points.empty()) return {};
    Rect bounds{points[0], points[0]};
    for (const Vec2 point : points) bounds = bounds.Including(point);
    return bounds;
}

std::vector<ConvexPiece> EdgeCollider::Pieces(const Affine& transform) const {
    const std::vector<Vec2> chain = Transformed(points, transform);
    std::vector<ConvexPiece> pieces;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        if (Distance(chain[i - 1], chain[i]) > Thinnest) pieces.push_back({{chain[i - 1], chain[i]}});
    }
    return pieces;
}

void PolygonCollider::SetPoints(std::vector<Vec2> outline) {
    points = std::move(outline);
    Engine::Current().physics.Reshape(*this);
}

std::vector<ConvexPiece> PolygonCollider::Pieces(const Affine& transform) const {
    std::vector<Vec2> outline = Transformed(points, transform);
    // A repeated point would pass an inner corner off as convex.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    // std::unique compares neighbours only, so a last point that repeats the first is removed
    // here.
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    // AddConcave needs an anticlockwise outline. This comes after the transform, since mirroring
    // reverses the direction.
    if (Area(outline) < 0) std::ranges::reverse(outline);
    std::vector<ConvexPiece> pieces;
    AddConcave(pieces, std::move(outline));
    return pieces;
}
