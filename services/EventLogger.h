#pragma once

#include <atomic>
#include <string>

#include "services/OutsideServices.h"

/// Sends events to the backend, and drops those that come before it is ready.
class EventLogger {
public:
    /// Written on the worker that checks the backend's dependencies.
    static inline std::atomic<bool> IsBackendReady = false;

    static void LogBackendEvent(const std::string& eventName) {
        if (IsBackendReady) Sdk().backend.LogEvent(eventName);
    }
};
