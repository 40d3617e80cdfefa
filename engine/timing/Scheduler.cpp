/*
 * Runs delayed actions and routines on a clock that counts frames. Cancelling only sets `over`;
 * Run erases the marked entries after each pass, so a callback can cancel without disturbing the
 * list being walked.
 */
#include "engine/timing/Scheduler.h"

#include "engine/Runtime.h"
#include "engine/base/Guarded.h"

namespace {

bool Lives(const Ref<Component>& owner) { return owner && !owner->Object().IsDestroyed(); }

}  // namespace

bool OneShotTimer::IsPending() const {
    const auto state = delay.lock();
    return state && !state->over && Lives(state->owner);
}

void OneShotTimer::Cancel() const {
    if (const auto state = delay.lock()) state->over = true;
}

double Scheduler::Now() const { return static_cast<double>(frames) / FramesPerSecond; }

// The slack keeps a delay of whole frames from slipping by one through rounding.
bool Scheduler::HasCome(double time) const { return time <= Now() + 1e-4; }

OneShotTimer Scheduler::Add(Delay delay, float seconds) {
    delay.due = Now() + seconds;
    return OneShotTimer(delays.emplace_back(std::make_shared<Delay>(std::move(delay))));
}

void Scheduler::CancelInvocations(const Component& owner) {
    for (const auto& delay : delays) delay->over |= delay->invocation && delay->owner.Get() == &owner;
}

void Scheduler::Start(Component& owner, Routine routine) {
    Step(routines.emplace_back(Running{&owner, std::move(routine)}));
}

void Scheduler::StopRoutines(const Component& owner) {
    for (Running& running : routines) running.over |= running.owner.Get() == &owner;
}

void Scheduler::Step(Running& running) {
    bool goesOn = false;
    // goesOn stays false unless the routine asks for more, so one whose owner is gone ends here.
    if (!running.over && Lives(running.owner)) Guarded([&] { goesOn = running.routine.Step(); });
    running.over |= !goesOn;
}

void Scheduler::Run() {
    // The count is fixed first, so a delay added by an action waits for the next Run. An index
    // outlasts the container's growth, where an iterator might not.
    for (std::size_t i = 0, count = delays.size(); i < count; ++i) {
        Delay& delay = *delays[i];
        delay.over |= !Lives(delay.owner);
        if (delay.over || !HasCome(delay.due)) continue;
        // Counts from the time due, not from now, so a repeating delay does not drift. Both fields
        // are set before the action runs, so a Cancel from inside it is not overwritten.
        delay.due += delay.period;
        delay.over = delay.period <= 0;
        Guarded(delay.action);
    }
    std::erase_if(delays, [](const auto& delay) { return delay->over; });

    for (Running& running : routines) Step(running);
    routines.remove_if([](const Running& running) { return running.over; });
}
