#pragma once

#include <functional>

#include "sdk/Analytics.h"
#include "sdk/Properties.h"
#include "sdk/local/EventLog.h"

namespace sdk {

// What the stand-ins need of the device they run on.
struct Host {
    std::function<DateTime()> now = [] { return DateTime(); };
    // Strength runs from 0 to 1; each call replaces the one before.
    std::function<void(float strength, float seconds)> rumble = [](float, float) {};
    // Sees every event that is logged.
    std::function<void(const Event&)> witness = {};
    PresetProperties presets = {
        .appVersion = "1.0", .os = "Desktop", .osVersion = "1", .deviceId = "local-device", .bundleId = "local.app"};
};

}  // namespace sdk
