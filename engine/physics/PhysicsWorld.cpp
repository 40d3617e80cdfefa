/*
 * Moves the solid bodies, finds which objects touch and tells their components what has changed.
 * Step first drops destroyed colliders and bodies, then steps the solids, measures the trigger
 * overlaps and only then reports, so handlers run after both contact lists are complete. Shapes
 * are cached for each collider in world units and brought up to date whenever LiveOutlines is
 * called, so ObjectsAt also sees moves made since the last step.
 */
#include "engine/physics/PhysicsWorld.h"

#include <list>
#include <utility>

#include "engine/base/Guarded.h"
#include "engine/physics/SolidWorld.h"

namespace {

const b2Transform Identity{{0, 0}, b2Rot(0)};

/// A collider's shapes in the world, made anew only when it has moved.
struct Outline {
    Ref<Collider> collider;
    RigidBody* body = nullptr;
    // Where the shapes were made; empty before the first time and after Reshape, which forces a
    // rebuild.
    std::optional<Affine> transform;
    std::vector<std::unique_ptr<b2Shape>> shapes;
    b2AABB bounds{};

    /// False if it touches nothing now.
    bool Update() {
        if (!collider || !collider->IsRunning()) return false;
        // Looked up on each call, as the object may have changed parents without moving.
        body = collider->Object().GetInParents<RigidBody>().Get();
        if (body && !body->simulated) return false;
        const Affine now = collider->Object().LocalToWorld();
        if (transform == now) return !shapes.empty();
        transform = now;
        shapes = MakeShapes(*collider, now);
        for (const auto& shape : shapes) {
            b2AABB box;
            shape->ComputeAABB(&box, Identity, 0);
            // The first box replaces the bounds of the old shapes; the others widen it.
            if (shape == shapes.front()) bounds = box;
            bounds.Combine(box);
        }
        return !shapes.empty();
    }

    bool Triggers(const Outline& other) const {
        // The cheap tests come first. Two solid colliders are left to SolidWorld.
        if (!b2TestOverlap(bounds, other.bounds) || !(collider->isTrigger || other.collider->isTrigger)) return false;
        // Parts of one object or one body do not trigger each other; two colliders without a body
        // are not taken for one.
        if (collider->Object() == other.collider->Object() || (body && body == other.body)) return false;
        for (const auto& own : shapes) {
            for (const auto& theirs : other.shapes) {
                if (b2TestOverlap(own.get(), 0, theirs.get(), 0, Identity, Identity)) return true;
            }
        }
        return false;
    }
};

void Tell(const ContactPair& pair, ContactKind kind) {
    // Each of the two is told of the other. A handler may destroy either, so both are tested
    // before each component.
    for (const auto& [own, other] : {std::pair(pair.a, pair.b), std::pair(pair.b, pair.a)}) {
        // By index: a handler may add components.
        for (std::size_t i = 0; !own.IsDestroyed() && !other.IsDestroyed() && i < own.Components().size(); ++i) {
            Component& component = *own.Components()[i];
            if (component.IsEnabled()) Guarded([&component, kind, &with = other] { component.OnContact(kind, with); });
        }
    }
}

void Report(std::vector<ContactPair>& known, const std::vector<ContactPair>& now, ContactKind begin, ContactKind end) {
    // The known pairs are built anew, so a pair that is skipped below counts as new again in the
    // next step.
    const std::vector<ContactPair> before = std::exchange(known, {});
    for (const ContactPair& pair : before) {
        if (std::ranges::count(now, pair) == 0) Tell(pair, end);
    }
    for (const ContactPair& pair : now) {
        const bool isNew = std::ranges::count(before, pair) == 0;
        // An earlier handler of this step may have hidden one of the two.
        if (isNew && !(pair.a.IsActive() && pair.b.IsActive())) continue;
        // A pair known before stays listed even if one of its objects has just been hidden, so
        // that its end can be told later.
        known.push_back(pair);
        if (isNew) Tell(pair, begin);
    }
}

}  // namespace

struct PhysicsWorld::State {
    // A list, so that the pointers from LiveOutlines stay valid when a collider is added.
    std::list<Outline> outlines;
    std::vector<Ref<RigidBody>> bodies;
    SolidWorld solids;
    std::vector<ContactPair> triggers;
    std::vector<ContactPair> collisions;

    std::vector<Outline*> LiveOutlines() {
        std::vector<Outline*> live;
        for (Outline& outline : outlines) {
            if (outline.Update()) live.push_back(&outline);
        }
        return live;
    }

    std::vector<ContactPair> StepSolids() {
        std::vector<RigidBody*> liveBodies;
        for (const Ref<RigidBody>& body : bodies) {
            // Step has removed the empty refs before this.
            if (body->Object().IsActive() && body->simulated) liveBodies.push_back(body.Get());
        }
        std::vector<LiveCollider> colliders;
        for (const Outline* outline : LiveOutlines()) colliders.push_back({outline->collider.Get(), outline->body});
        return solids.Step(liveBodies, colliders);
    }

    std::vector<ContactPair> Overlaps() {
        const std::vector<Outline*> live = LiveOutlines();
        std::vector<ContactPair> pairs;
        for (auto a = live.begin(); a != live.end(); ++a) {
            for (auto b = a + 1; b != live.end(); ++b) {
                if ((*a)->Triggers(**b)) AddOnce(pairs, {(*a)->collider->Object(), (*b)->collider->Object()});
            }
        }
        return pairs;
    }
};

PhysicsWorld::PhysicsWorld() : state(std::make_unique<State>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) { state->outlines.push_back({.collider = &collider}); }
void PhysicsWorld::Add(RigidBody& body) { state->bodies.emplace_back(&body); }

void PhysicsWorld::Reshape(const Collider& collider) {
    for (Outline& outline : state->outlines) {
        // With the same transform, Update would otherwise keep the old shapes.
        if (outline.collider.Get() == &collider) outline.transform.reset();
    }
    state->solids.Forget(collider);
}

void PhysicsWorld::Step() {
    std::erase_if(state->outlines, [](const Outline& outline) { return !outline.collider; });
    std::erase_if(state->bodies, [](const Ref<RigidBody>& body) { return !body; });
    const auto collisions = state->StepSolids();
    // After the solids, so that it measures where their step has left things.
    const auto triggers = state->Overlaps();
    Report(state->triggers, triggers, ContactKind::TriggerBegin, ContactKind::TriggerEnd);
    Report(state->collisions, collisions, ContactKind::CollisionBegin, ContactKind::CollisionEnd);
}

std::vector<SceneObject> PhysicsWorld::ObjectsAt(Vec2 point) {
    std::vector<SceneObject> objects;
    for (const Outline* outline : state->LiveOutlines()) {
        // The shapes are already in world units, hence the identity transform.
        const auto contains = [&](const auto& shape) { return shape->TestPoint(Identity, ToBox2D(point)); };
        if (outline->collider->pickable && std::ranges::any_of(outline->shapes, contains)) {
            AddOnce(objects, outline->collider->Object());
        }
    }
    return objects;
}
