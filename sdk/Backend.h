#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "sdk/Properties.h"

namespace sdk {

enum class DependencyStatus { Available, Unavailable };

constexpr std::string_view ToText(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

enum class TaskResult { Completed, Cancelled, Faulted };
enum class FetchStatus { Pending, Success, Failure };
enum class FetchFailure { None, Throttled, Error };

struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    FetchFailure failure = FetchFailure::None;
    DateTime time;
};

// The mobile backend: named events and remote configuration.
class Backend {
public:
    using Config = std::map<std::string, bool>;

    static constexpr std::chrono::seconds defaultCacheExpiry = std::chrono::hours(12);

    virtual ~Backend() = default;

    // `checked` runs on a worker thread. It may call SetDefaults, Fetch and FetchAndActivate.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> checked) = 0;
    virtual void LogEvent(const std::string& name) = 0;

    virtual void SetDefaults(Config defaults) = 0;
    // `done` may be empty, and runs on the main thread. Fetched values count only once activated.
    virtual void Fetch(std::chrono::seconds cacheExpiry, std::function<void(TaskResult)> done) = 0;
    virtual void FetchAndActivate() = 0;
    // The activated value, or else the default, or else false.
    virtual bool GetBool(const std::string& key) const = 0;
    virtual FetchInfo LastFetch() const = 0;
};

}  // namespace sdk
