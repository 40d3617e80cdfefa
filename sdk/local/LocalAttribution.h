#pragma once

#include <vector>

#include "sdk/Attribution.h"
#include "sdk/local/Context.h"

namespace sdk {

// Logs that something was reported. The tokens stay in memory and never reach the log.
class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(Context& context) : context(context) {}

    void Start(const std::string& appToken, Environment environment) override;
    void TrackEvent(const std::string& eventToken) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;

    // Every app and event token received, in order.
    const std::vector<std::string>& Tokens() const { return tokens; }

private:
    void Report(const std::string& name, Properties properties);

    Context& context;
    std::vector<std::string> tokens;
};

}  // namespace sdk
