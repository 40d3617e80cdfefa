#pragma once

#include <memory>

struct Delay;

/// The handle of a delay. It may be dropped, and may outlive the delay.
class OneShotTimer {
public:
    OneShotTimer() = default;
    explicit OneShotTimer(std::weak_ptr<Delay> delay) : delay(std::move(delay)) {}

    bool IsPending() const;
    void Cancel() const;

private:
    std::weak_ptr<Delay> delay;
};
