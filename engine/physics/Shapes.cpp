/*
 * Turns a collider's convex pieces into Box2D shapes, chosen by the number of points: one makes a
 * circle with the piece's radius, two a two-sided edge, more a polygon. The points come out in the
 * space that the transform leads to, which for SolidWorld is the body's own.
 */
#include "engine/physics/Shapes.h"

std::vector<std::unique_ptr<b2Shape>> MakeShapes(const Collider& collider, const Affine& transform) {
    std::vector<std::unique_ptr<b2Shape>> shapes;
    for (const ConvexPiece& piece : collider.Pieces(transform)) {
        std::vector<b2Vec2> points;
        for (const Vec2 point : piece.points) points.push_back(ToBox2D(point));
        if (points.size() == 1) {
            auto circle = std::make_unique<b2CircleShape>();
            circle->m_p = points[0];
            circle->m_radius = piece.radius;
            shapes.push_back(std::move(circle));
        } else if (points.size() == 2) {
            auto edge = std::make_unique<b2EdgeShape>();
            edge->SetTwoSided(points[0], points[1]);
            shapes.push_back(std::move(edge));
        } else {
            auto polygon = std::make_unique<b2PolygonShape>();
            polygon->Set(points.data(), static_cast<int>(points.size()));
            shapes.push_back(std::move(polygon));
        }
    }
    return shapes;
}
