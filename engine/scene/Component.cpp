/*
 * Tracks whether a component is running and forwards its delays and routines to the engine's
 * scheduler, with the component as owner so that they can be cancelled by it.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/base/Guarded.h"
#include "engine/scene/Node.h"

void Component::SetEnabled(bool value) {
    enabled = value;
    AnnounceRunning();
}

void Component::AnnounceRunning() {
    // Testing created first means that node is not touched before creation; until then SetEnabled
    // just stores its flag.
    if (running == (created && enabled && node->active)) return;
    // Flipped before the hook runs, so that a nested call from the hook sees the new state and
    // does not announce it twice.
    running = !running;
    Guarded([this] { running ? OnEnable() : OnDisable(); });
}

OneShotTimer Component::After(float seconds, std::function<void()> action) {
    return Engine::Current().scheduler.Add({.owner = this, .action = std::move(action)}, seconds);
}

OneShotTimer Component::Invoke(float seconds, std::function<void()> action) {
    return Engine::Current().scheduler.Add({.owner = this, .action = std::move(action), .invocation = true}, seconds);
}

OneShotTimer Component::InvokeRepeating(float firstAfter, float period, std::function<void()> action) {
    return Engine::Current().scheduler.Add(
        {.owner = this, .action = std::move(action), .invocation = true, .period = period}, firstAfter);
}

void Component::CancelInvoke() { Engine::Current().scheduler.CancelInvocations(*this); }
void Component::StartRoutine(Routine routine) { Engine::Current().scheduler.Start(*this, std::move(routine)); }
void Component::StopAllRoutines() { Engine::Current().scheduler.StopRoutines(*this); }
