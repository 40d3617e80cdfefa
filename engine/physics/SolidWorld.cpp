/*
 * Simulates solid contact in Box2D, with a Mirror for each scene object that has a body or a
 * stand-alone solid collider. Step brings the mirrors in line with the scene, advances the Box2D
 * world, writes the results back and returns the touching pairs. Box2D's user data points from a
 * body to its Mirror and from a fixture to its Collider, so the mirrors live in a list, where
 * their addresses stay put.
 */
#include "engine/physics/SolidWorld.h"

#include "engine/Runtime.h"

namespace {

constexpr float Gravity = -9.81f;
constexpr float RestingSpeed = 0.01f;

// The transforms compared are worked out anew from world values and differ by rounding. Without
// the tolerance, a moving body would keep losing its fixtures.
bool Near(const Affine& a, const Affine& b) {
    return Distance(a.x, b.x) + Distance(a.y, b.y) + Distance(a.origin, b.origin) < 1e-3f;
}

}  // namespace

// With so few bodies none needs to sleep, and so none misses its support moving away.
SolidWorld::SolidWorld() : world({0, Gravity}) { world.SetAllowSleeping(false); }

std::vector<ContactPair> SolidWorld::Step(std::span<RigidBody* const> bodies, std::span<const LiveCollider> colliders) {
    for (Mirror& mirror : mirrors) {
        mirror.used = false;
        mirror.wanted.clear();
    }
    for (RigidBody* body : bodies) Use(body->Object(), body);
    for (const auto& [collider, body] : colliders) {
        if (!collider->isTrigger) Use(body ? body->Object() : collider->Object(), body).wanted.push_back(collider);
    }
    mirrors.remove_if([this](const Mirror& mirror) {
        if (!mirror.used) world.DestroyBody(mirror.body);
        return !mirror.used;
    });

    // Place comes first because Shape works from mirror.position. Push follows Shape because new
    // fixtures make Box2D recompute the mass, which Push then corrects.
    for (Mirror& mirror : mirrors) {
        Place(mirror);
        Shape(mirror);
        if (mirror.rigid) Push(mirror);
    }
    world.Step(PhysicsStepTime, 8, 3);
    // Pull has to finish before Touching, since it clears touchedLayers and fetches the velocity
    // that Touching may set to 0.
    for (Mirror& mirror : mirrors) {
        if (mirror.rigid) Pull(mirror);
    }
    return Touching();
}

// Shape compares transform, friction and bounciness, but not the outline. Clearing the reference
// makes that comparison fail, which forces new fixtures.
void SolidWorld::Forget(const Collider& collider) {
    for (Mirror& mirror : mirrors) {
        for (Part& part : mirror.parts) {
            if (part.collider.Get() == &collider) part.collider = {};
        }
    }
}

SolidWorld::Mirror& SolidWorld::Use(SceneObject object, RigidBody* rigid) {
    auto mirror = std::ranges::find(mirrors, object, &Mirror::object);
    if (mirror == mirrors.end()) {
        mirror = mirrors.insert(mirror, Mirror{.object = object});
        // The default is a static body at the origin with angle 0, just like a new Mirror, so
        // Place can skip an object that stands there.
        b2BodyDef definition;
        definition.userData.pointer = reinterpret_cast<uintptr_t>(&*mirror);
        mirror->body = world.CreateBody(&definition);
    }
    mirror->rigid = rigid;
    mirror->used = true;
    return *mirror;
}

void SolidWorld::Place(Mirror& mirror) {
    const Vec2 position = mirror.object.Position();
    const float angle = mirror.object.WorldAngle();
    if (position == mirror.position && angle == mirror.angle) return;
    mirror.position = position;
    mirror.angle = angle;
    mirror.body->SetTransform(ToBox2D(position), glm::radians(angle));
}

void SolidWorld::Shape(Mirror& mirror) {
    // The body has no scale, so the object's scale goes into toBody. With an unrotated body at
    // (10, 0), a collider at (12, 0) gets the origin (2, 0).
    const Affine worldToBody = Affine::Rigid(mirror.position, mirror.angle).Inverse();
    std::vector<Part> parts;
    for (Collider* collider : mirror.wanted) {
        parts.push_back(
            {collider, worldToBody * collider->Object().LocalToWorld(), collider->friction, collider->bounciness});
    }
    const auto same = [](const Part& a, const Part& b) {
        return a.collider == b.collider && a.friction == b.friction && a.bounciness == b.bounciness &&
               Near(a.toBody, b.toBody);
    };
    if (std::ranges::equal(parts, mirror.parts, same)) return;

    mirror.parts = std::move(parts);
    while (b2Fixture* fixture = mirror.body->GetFixtureList()) mirror.body->DestroyFixture(fixture);
    for (const Part& part : mirror.parts) {
        for (const auto& shape : MakeShapes(*part.collider, part.toBody)) {
            b2FixtureDef definition;
            definition.shape = shape.get();
            definition.density = 1;
            definition.friction = part.friction;
            definition.restitution = part.bounciness;
            definition.userData.pointer = reinterpret_cast<uintptr_t>(part.collider.Get());
            mirror.body->CreateFixture(&definition);
        }
    }
}

void SolidWorld::Push(const Mirror& mirror) {
    RigidBody& rigid = *mirror.rigid;
    b2Body& body = *mirror.body;
    body.SetType(rigid.type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody);
    body.SetFixedRotation(rigid.freezeRotation);
    // Box2D derives the mass from the area at density 1, and the inertia is scaled along with it:
    // a computed mass of 4 with inertia 2 gives 2 * 1 / 4 = 0.5 for a wanted mass of 1.
    if (rigid.type == BodyType::Dynamic && body.GetMass() != rigid.mass) {
        b2MassData mass;
        body.GetMassData(&mass);
        mass.I = mass.mass > 0 && !rigid.freezeRotation ? mass.I * rigid.mass / mass.mass : 0;
        mass.mass = rigid.mass;
        body.SetMassData(&mass);
    }
    body.SetGravityScale(rigid.destination ? 0 : rigid.gravityScale);
    body.SetLinearDamping(rigid.linearDrag);
    body.SetAngularDamping(rigid.angularDrag);
    // A destination becomes the speed that covers the way in one step: 0.1 units in a step of 0.02
    // s would need 5 units a second.
    body.SetLinearVelocity(
        ToBox2D(rigid.destination ? (*rigid.destination - mirror.position) / PhysicsStepTime : rigid.velocity));
    body.SetAngularVelocity(rigid.freezeRotation ? 0 : glm::radians(rigid.angularVelocity));
    body.ApplyForceToCenter(ToBox2D(rigid.force), true);
}

void SolidWorld::Pull(Mirror& mirror) {
    RigidBody& rigid = *mirror.rigid;
    const b2Body& body = *mirror.body;
    // After MovePosition the body's speed is just that of the trip, so the component keeps its
    // own.
    if (!rigid.destination) rigid.velocity = FromBox2D(body.GetLinearVelocity());
    rigid.angularVelocity = glm::degrees(body.GetAngularVelocity());
    rigid.force = {};
    rigid.destination.reset();
    rigid.touchedLayers = 0;

    // A smaller drift stays unwritten. As mirror.position is then left alone too, drifts add up
    // until they pass the limit.
    if (Distance(FromBox2D(body.GetPosition()), mirror.position) > 1e-6f) {
        mirror.object.SetPosition(FromBox2D(body.GetPosition()));
        mirror.position = mirror.object.Position();
    }
    if (std::abs(glm::degrees(body.GetAngle()) - mirror.angle) > 1e-3f) {
        mirror.object.SetWorldAngle(glm::degrees(body.GetAngle()));
        mirror.angle = mirror.object.WorldAngle();
    }
}

std::vector<ContactPair> SolidWorld::Touching() {
    const auto mirrorOf = [](b2Fixture* f) { return reinterpret_cast<Mirror*>(f->GetBody()->GetUserData().pointer); };
    const auto feel = [&](b2Fixture* own, b2Fixture* other) {
        const int layer = reinterpret_cast<Collider*>(other->GetUserData().pointer)->Object().Layer();
        RigidBody* rigid = mirrorOf(own)->rigid;
        if (!rigid) return;
        rigid->touchedLayers |= 1u << (layer & 31);
        // Only what touches something rests: in the air, a slow body must be able to gather speed.
        if (std::abs(rigid->velocity.y) < RestingSpeed) rigid->velocity.y = 0;
    };
    std::vector<ContactPair> pairs;
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists pairs whose bounding boxes merely overlap.
        if (!contact->IsTouching()) continue;
        feel(contact->GetFixtureA(), contact->GetFixtureB());
        feel(contact->GetFixtureB(), contact->GetFixtureA());
        AddOnce(pairs, {mirrorOf(contact->GetFixtureA())->object, mirrorOf(contact->GetFixtureB())->object});
    }
    return pairs;
}
