// Shared by the physics sources only.
#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

std::vector<std::unique_ptr<b2Shape>> MakeShapes(const Collider& collider, const Affine& transform);

/// A collider that takes part in this step, with the body that carries it, if any.
struct LiveCollider {
    Collider* collider;
    RigidBody* body;
};

/// Two objects in contact, in either order.
struct ContactPair {
    SceneObject a;
    SceneObject b;
    bool operator==(const ContactPair& o) const { return (a == o.a && b == o.b) || (a == o.b && b == o.a); }
};

template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
