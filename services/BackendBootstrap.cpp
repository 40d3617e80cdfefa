/*
 * Brings up the backend and turns one remote boolean into the stored setting HasSpecial. Creation
 * clears the ready flag, the start asks for a dependency check, and a good answer opens the way
 * for events and begins a fetch. FetchComplete then decides by the status of the last fetch
 * whether the value is applied and the level order loaded again.
 */
#include "core/LevelOrder.h"
#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "services/EventLogger.h"

namespace {

constexpr const char* SpecialLevelsKey = "IsOpenSpecialLevels";

const char* ToText(bool value) { return value ? "True" : "False"; }

/// Starts the backend, and copies its one remote switch into the stored settings.
class BackendBootstrap final : public Component {
    // The flag is static, so it is cleared here; until the check succeeds, EventLogger drops what
    // it is given.
    void OnCreate() override { EventLogger::IsBackendReady = false; }
    void OnStart() override { Sdk().backend.CheckDependencies(OnDependenciesChecked); }

    // On a worker thread: the scene and the stored settings are out of bounds.
    static void OnDependenciesChecked(sdk::DependencyStatus status) {
        // After a failed check the flag stays false and nothing is fetched, so events go on being
        // dropped and HasSpecial keeps its earlier value.
        if (status != sdk::DependencyStatus::Available) {
            Log::Error("Could not resolve all backend dependencies: {}", sdk::ToText(status));
            return;
        }
        EventLogger::IsBackendReady = true;
        // Gives IsOpen a defined answer, false, while no remote value is active.
        Sdk().backend.SetDefaults({{SpecialLevelsKey, false}});
        FetchDataAsync();
        Sdk().backend.FetchAndActivate();
    }

    static void FetchDataAsync() {
        Log::Info("Fetching data...");
        // A cache expiry of zero asks for fresh values instead of accepting cached ones.
        Sdk().backend.Fetch(std::chrono::seconds::zero(), FetchComplete);
    }

    static void FetchComplete(sdk::TaskResult result) {
        Log::Info("FetchComplete");
        LogResult(result);
        // The task's result is only logged; what happens next depends on this status.
        const sdk::FetchInfo fetch = Sdk().backend.LastFetch();
        switch (fetch.status) {
            case sdk::FetchStatus::Pending:
                Log::Info("Latest Fetch call still pending.");
                break;
            case sdk::FetchStatus::Failure:
                if (fetch.failure == sdk::FetchFailure::Error) Log::Info("Fetch failed for unknown reason");
                break;
            case sdk::FetchStatus::Success:
                Sdk().backend.FetchAndActivate();
                Log::Info("Remote data loaded and ready (last fetch time {}).", sdk::ToText(fetch.time));
                DO();
                break;
        }
    }

    static void LogResult(sdk::TaskResult result) {
        switch (result) {
            case sdk::TaskResult::Cancelled:
                Log::Info("--完成下拉-->{}", ToText(IsOpen()));
                Log::Info("---->{}", ToText(IsOpen()));
                Log::Info("Fetch canceled.");
                break;
            case sdk::TaskResult::Faulted:
                Log::Info("Fetch encountered an error.");
                break;
            case sdk::TaskResult::Completed:
                Log::Info("Fetch completed successfully!");
                break;
        }
    }

    /// Applies the fetched value.
    static void DO() {
        Sdk().backend.Fetch(sdk::Backend::defaultCacheExpiry, {});
        const bool isOpen = IsOpen();
        // Stored before LoadXml runs, so that a load that consults HasSpecial finds the new value.
        Stored().SetInt("HasSpecial", isOpen ? 1 : 0);
        Stored().Save();
        LevelOrder::Instance->LoadXml();
        Log::Info("---->{}", ToText(isOpen));
    }

    static bool IsOpen() { return Sdk().backend.GetBool(SpecialLevelsKey); }
};

REGISTER_COMPONENT(BackendBootstrap);

}  // namespace
