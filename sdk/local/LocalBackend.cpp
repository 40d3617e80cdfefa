/*
 * Answers dependency checks and configuration fetches after a short delay, from values held in
 * memory. Remote values take effect only when FetchAndActivate copies them to active; Fetch alone
 * just updates the fetch record and reports a result. GetBool reads active before the defaults.
 */
#include "sdk/local/LocalBackend.h"

#include <thread>
#include <utility>

namespace sdk {
namespace {

constexpr float checkSeconds = 0.1f;
constexpr float fetchSeconds = 0.2f;

}  // namespace

void LocalBackend::CheckDependencies(std::function<void(DependencyStatus)> checked) {
    context.replies.After(checkSeconds, [this, checked = std::move(checked)] {
        const auto status =
            context.faults.backendDependencies ? DependencyStatus::Unavailable : DependencyStatus::Available;
        // Joined within the step, so runs repeat and the worker has the stand-ins to itself.
        std::thread(checked, status).join();
    });
}

void LocalBackend::LogEvent(const std::string& name) { context.log.Write({Channel::Backend, name, {}}); }

void LocalBackend::SetDefaults(Config values) { defaults = std::move(values); }

void LocalBackend::Fetch(std::chrono::seconds, std::function<void(TaskResult)> done) {
    context.replies.After(fetchSeconds, [this, done = std::move(done)] {
        const TaskResult result = FinishFetch();
        // The hop to the main thread takes a step, so an activation asked for at the same time lands first.
        if (done) context.replies.Soon([done, result] { done(result); });
    });
}

void LocalBackend::FetchAndActivate() {
    context.replies.After(fetchSeconds, [this] {
        if (FinishFetch() == TaskResult::Completed) active = remote;
    });
}

bool LocalBackend::GetBool(const std::string& key) const {
    // With a default of true and an activated false the answer is false; a key missing from both
    // gives false too.
    for (const Config* config : {&active, &defaults}) {
        if (const auto found = config->find(key); found != config->end()) return found->second;
    }
    return false;
}

TaskResult LocalBackend::FinishFetch() {
    const FetchFault fault = context.faults.fetch;
    // A cancelled fetch leaves the record of the last fetch as it was.
    if (fault == FetchFault::Cancelled) return TaskResult::Cancelled;
    if (fault == FetchFault::None) {
        lastFetch = {FetchStatus::Success, FetchFailure::None, context.host.now()};
        return TaskResult::Completed;
    }
    // Only these two fields change, so the time of the last successful fetch is kept.
    lastFetch.status = FetchStatus::Failure;
    lastFetch.failure = fault == FetchFault::Throttled ? FetchFailure::Throttled : FetchFailure::Error;
    return TaskResult::Faulted;
}

}  // namespace sdk
