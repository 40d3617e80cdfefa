#pragma once

#include <list>
#include <span>

#include "engine/physics/Shapes.h"

/// Mirrors the rigid bodies and solid colliders of the scene in a Box2D world. The scene stays the truth: the mirror is
/// brought up to date before every step.
class SolidWorld {
public:
    SolidWorld();

    /// Returns the pairs that touch afterwards.
    std::vector<ContactPair> Step(std::span<RigidBody* const> bodies, std::span<const LiveCollider> colliders);
    /// Its fixtures are made anew in the next step.
    void Forget(const Collider& collider);

private:
    struct Part {
        Ref<Collider> collider;
        Affine toBody;
        float friction = 0;
        float bounciness = 0;
    };
    struct Mirror {
        SceneObject object;
        RigidBody* rigid = nullptr;  ///< None for a collider that stands alone.
        b2Body* body = nullptr;
        std::vector<Part> parts;
        std::vector<Collider*> wanted;
        Vec2 position{};  ///< The object's, when the two last agreed.
        float angle = 0;
        bool used = false;
    };
    Mirror& Use(SceneObject object, RigidBody* rigid);
    static void Place(Mirror& mirror);
    static void Shape(Mirror& mirror);
    static void Push(const Mirror& mirror);
    static void Pull(Mirror& mirror);
    std::vector<ContactPair> Touching();

    b2World world;
    std::list<Mirror> mirrors;
};
