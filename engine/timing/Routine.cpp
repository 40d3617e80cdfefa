/*
 * Drives a coroutine by polling: each co_await stores its wait in the promise, and Step resumes
 * the body once that wait is over, innermost routine first.
 */
#include "engine/timing/Routine.h"

#include "engine/Engine.h"

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool Routine::Step() {
    promise_type& state = handle.promise();
    do {
        if (state.inner) {
            if (state.inner->Step()) return true;
            // An inner routine that stopped short of its end, as after a killed tween, ends the
            // outer one too.
            if (!state.inner->handle.done()) return false;
            state.inner.reset();
        }
        if (state.tween) {
            // A tween neither complete nor active will not finish, so this returns false and the
            // routine ends.
            if (!state.tween->IsComplete()) return state.tween->IsActive();
            state.tween.reset();
        }
        if (!Engine::Current().scheduler.HasCome(state.wakeAt)) return true;
        handle.resume();
        // An awaited routine begins at once.
    } while (state.inner);
    return !handle.done();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    wakeAt = Engine::Current().scheduler.Now() + std::max(wait.seconds, FrameTime);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Tween awaited) {
    tween = std::move(awaited);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine routine) {
    inner.emplace(std::move(routine));
    return {};
}
