/*
 * Forwards a component's callbacks to one shared listener as named steps; without a listener they
 * are dropped.
 */
#include "tests/support/Probe.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Templates.h"

REGISTER_COMPONENT(Probe);

void Probe::Bind(Fields& f) {
    f("priority", priority);
    f.Optional("partner", partner);
}

void Probe::OnContact(ContactKind kind, SceneObject other) {
    // Indexed by the enum's value, so the order must follow ContactKind's.
    constexpr const char* names[] = {"TriggerBegin", "TriggerEnd", "CollisionBegin", "CollisionEnd"};
    Tell(names[static_cast<int>(kind)], other);
}

void Probe::Tell(std::string_view step, SceneObject other) {
    if (listener) listener(*this, step, other);
}
