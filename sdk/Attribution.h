#pragma once

#include <string>

namespace sdk {

enum class Environment { Sandbox, Production };

struct AdRevenue {
    std::string source;
    double amount = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

// Tells which campaign a player came from and what they were worth.
class Attribution {
public:
    // This service's own name for the ad mediation.
    static constexpr const char* mediationSource = "ad_mediation";

    virtual ~Attribution() = default;

    virtual void Start(const std::string& appToken, Environment environment) = 0;
    virtual void TrackEvent(const std::string& eventToken) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace sdk
