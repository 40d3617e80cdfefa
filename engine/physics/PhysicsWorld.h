#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class Collider;
class RigidBody;

/// Steps the solid bodies and reports contacts. Box2D misses overlaps between things that are moved by hand, as most
/// are here, so trigger contacts come from comparing each step's overlaps with those of the step before.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Collider& collider);
    void Add(RigidBody& body);
    /// Its outline has changed.
    void Reshape(const Collider& collider);

    void Step();
    /// The objects with a pickable collider at the point, as they stand now.
    std::vector<SceneObject> ObjectsAt(Vec2 point);

private:
    struct State;
    std::unique_ptr<State> state;
};
