#pragma once

#include "sdk/Backend.h"
#include "sdk/local/Context.h"

namespace sdk {

// Logs events, and serves the remote configuration it was given. Nothing is cached.
class LocalBackend final : public Backend {
public:
    explicit LocalBackend(Context& context) : context(context) {}

    void CheckDependencies(std::function<void(DependencyStatus)> checked) override;
    void LogEvent(const std::string& name) override;
    void SetDefaults(Config values) override;
    void Fetch(std::chrono::seconds cacheExpiry, std::function<void(TaskResult)> done) override;
    void FetchAndActivate() override;
    bool GetBool(const std::string& key) const override;
    FetchInfo LastFetch() const override { return lastFetch; }

    // What the server answers from now on.
    void SetRemoteValue(const std::string& key, bool value) { remote[key] = value; }

private:
    TaskResult FinishFetch();

    Context& context;
    Config defaults;
    Config remote;
    Config active;
    FetchInfo lastFetch;
};

}  // namespace sdk
