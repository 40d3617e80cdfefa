/*
 * Clears a body's motion, binds its template fields and registers it with the engine's physics.
 */
#include "engine/physics/RigidBody.h"

#include "engine/Engine.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(RigidBody);

void RigidBody::Stop() {
    velocity = {};
    angularVelocity = 0;
    force = {};
}

void RigidBody::Bind(Fields& f) {
    f("type", type, {"Dynamic", "Kinematic"});
    f("simulated", simulated);
    f("mass", mass);
    f("gravityScale", gravityScale);
    f("linearDrag", linearDrag);
    f("angularDrag", angularDrag);
    f("freezeRotation", freezeRotation);
    // AddImpulse divides by the mass, so a template with zero or less is refused.
    if (mass <= 0) f.Fail("needs a mass");
}

void RigidBody::OnCreate() { Engine::Current().physics.Add(*this); }
