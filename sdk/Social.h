#pragma once

#include <functional>

namespace sdk {

// The social network, which only wants to know that the app was opened.
class Social {
public:
    virtual ~Social() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> initialized) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace sdk
