#pragma once

#include "sdk/Social.h"
#include "sdk/local/Context.h"

namespace sdk {

// Logs the app's activation.
class LocalSocial final : public Social {
public:
    explicit LocalSocial(Context& context) : context(context) {}

    bool IsInitialized() const override { return isInitialized; }
    void Initialize(std::function<void()> initialized) override;
    void ActivateApp() override;

private:
    Context& context;
    bool isInitialized = false;
};

}  // namespace sdk
