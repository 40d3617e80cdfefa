#pragma once

#include <optional>

#include "engine/scene/Component.h"

enum class BodyType { Dynamic, Kinematic };

/// Moves its object, with the solid colliders on and below it. Setting the object's position teleports it.
class RigidBody final : public Component {
public:
    BodyType type = BodyType::Dynamic;
    /// When false the body stands still and its colliders touch nothing.
    bool simulated = true;
    /// World units a second. A resting body's vertical speed is exactly 0.
    Vec2 velocity{};
    /// Degrees a second.
    float angularVelocity = 0;
    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;

    /// Acts during the next physics step.
    void AddForce(Vec2 amount) { force += amount; }
    void AddImpulse(Vec2 amount) { velocity += amount / mass; }
    /// Travels there during the next physics step, pushing or stopped by what is in the way.
    void MovePosition(Vec2 position) { destination = position; }
    void Stop();
    /// Whether it rests against a solid collider on that layer.
    bool IsTouchingLayer(int layer) const { return (touchedLayers >> layer & 1) != 0; }

    void Bind(Fields& f) override;
    void OnCreate() override;

private:
    friend class SolidWorld;

    Vec2 force{};
    std::optional<Vec2> destination;
    unsigned touchedLayers = 0;
};
