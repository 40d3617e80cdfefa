#pragma once

#include <coroutine>
#include <optional>
#include <utility>

#include "engine/animation/Tween.h"

/// `co_await Wait(0.5f)`; no time at all waits for the next frame.
struct Wait {
    explicit Wait(float seconds = 0) : seconds(seconds) {}
    float seconds;
};

/// A coroutine that can `co_await` a Wait, a Tween or another Routine. It ends if a tween it waits for is killed.
/// Write it as a member function with its parameters by value: a lambda's captures would not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine();

    /// Runs on if what it waits for has come. False once it has ended.
    bool Step();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

struct Routine::promise_type {
    double wakeAt = 0;
    std::optional<Tween> tween;
    std::optional<Routine> inner;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(Wait wait);
    std::suspend_always await_transform(Tween awaited);
    std::suspend_always await_transform(Routine routine);
};
