#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

/// The layer that heroes stand on.
constexpr int GroundLayer = 8;

/// A convex piece of a collider: a circle (one point and a radius), an edge (two points) or a polygon.
struct ConvexPiece {
    std::vector<Vec2> points;
    float radius = 0;
};

/// A shape that follows its object's whole transform. It can be picked, and its contacts reach `OnContact`.
/// A trigger overlaps anything; two solid colliders push each other if one has a dynamic RigidBody.
class Collider : public Component {
public:
    bool isTrigger = true;
    /// False for a sensor that must not catch presses.
    bool pickable = true;
    float friction = 0.4f;
    float bounciness = 0;

    /// Its pieces under a transform. Collapsed ones are left out.
    virtual std::vector<ConvexPiece> Pieces(const Affine& transform) const = 0;
    /// In its object's own units.
    virtual Rect LocalBounds() const = 0;
    Vec2 Centre() const { return Object().ToWorld(LocalBounds().Centre()); }

    void Bind(Fields& f) override;
    void OnCreate() override;
};

/// Without a size it takes its object's rectangle or sprite, as they are at its creation.
class BoxCollider : public Collider {
public:
    void SetRect(const Rect& value);

    std::vector<ConvexPiece> Pieces(const Affine& transform) const override;
    Rect LocalBounds() const override { return rect; }
    void Bind(Fields& f) override;
    void OnCreate() override;

protected:
    std::optional<Vec2> size;
    Vec2 offset{};
    Rect rect;
};

/// A box with its short ends rounded.
class CapsuleCollider final : public BoxCollider {
public:
    std::vector<ConvexPiece> Pieces(const Affine& transform) const override;
};

/// Stays round under any scale, taking the larger.
class CircleCollider final : public BoxCollider {
public:
    std::vector<ConvexPiece> Pieces(const Affine& transform) const override;
    void Bind(Fields& f) override;
};

/// An open chain of lines.
class EdgeCollider : public Collider {
public:
    std::vector<ConvexPiece> Pieces(const Affine& transform) const override;
    Rect LocalBounds() const override;
    void Bind(Fields& f) override;

protected:
    std::vector<Vec2> points;
};

/// A closed outline, which may be concave but must not cross itself.
class PolygonCollider final : public EdgeCollider {
public:
    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> outline);

    std::vector<ConvexPiece> Pieces(const Affine& transform) const override;
};
