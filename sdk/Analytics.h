#pragma once

#include <functional>
#include <string>

#include "sdk/Properties.h"

namespace sdk {

// The events that the service sends by itself.
enum class AutoEvent { Install, Start, Crash, End };

struct PresetProperties {
    std::string appVersion;
    std::string os;
    std::string osVersion;
    std::string deviceId;
    std::string bundleId;
};

// Product analytics. What is reported before Start is kept and sent after it.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void Start() = 0;
    virtual void CalibrateTime(const std::string& ntpServer) = 0;
    virtual PresetProperties Presets() const = 0;
    // The source is asked for every event; an empty one unsubscribes.
    virtual void SetDynamicSuperProperties(std::function<Properties()> source) = 0;
    virtual void EnableAutoTrack(AutoEvent event, Properties properties) = 0;

    virtual void Identify(const std::string& id) = 0;
    virtual void Login(const std::string& id) = 0;
    virtual void Logout() = 0;

    virtual void Track(const std::string& name, Properties properties) = 0;
    // The server counts the event once for each id.
    virtual void TrackFirst(const std::string& name, const std::string& firstCheckId) = 0;

    virtual void UserSet(Properties properties) = 0;
    virtual void UserSetOnce(Properties properties) = 0;
    virtual void UserAdd(Properties properties) = 0;
};

}  // namespace sdk
