#pragma once

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

struct Delay {
    Ref<Component> owner;
    std::function<void()> action;
    bool invocation = false;
    float period = 0;  ///< Repeats if above 0.
    double due = 0;
    bool over = false;
};

/// Game time, and everything that waits for it.
class Scheduler {
public:
    /// Seconds since the start.
    double Now() const;
    bool HasCome(double time) const;

    OneShotTimer Add(Delay delay, float seconds);
    void CancelInvocations(const Component& owner);
    void Start(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);

    void AdvanceClock() { ++frames; }
    /// Runs the timers that are due, then the routines.
    void Run();

private:
    struct Running {
        Ref<Component> owner;
        Routine routine;
        bool over = false;
    };
    static void Step(Running& running);

    long frames = 0;
    std::vector<std::shared_ptr<Delay>> delays;
    std::list<Running> routines;
};
