#pragma once

#include <functional>
#include <list>

/// A multicast callback. Handlers run in the order they were added; one added during a call waits for the next.
template <class... Args>
class Event {
public:
    void operator+=(std::function<void(Args...)> handler) { handlers.push_back(std::move(handler)); }

    void operator()(Args... args) const {
        auto handler = handlers.begin();
        for (auto left = handlers.size(); left > 0; --left) (*handler++)(args...);
    }

private:
    std::list<std::function<void(Args...)>> handlers;
};
