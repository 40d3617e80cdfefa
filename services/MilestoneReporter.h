#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

/// Tells the backend and attribution that the player has come this far. The callers see to it that each is sent once.
class MilestoneReporter final : public Component {
public:
    static inline Ref<MilestoneReporter> Instance;

    void OnTapLevel5() const { Report("StartLevel5", "Level5"); }
    void OnTapLevel10() const { Report("StartLevel10", "Level10"); }
    void OnTapWatchAD5() const { Report("WatchVideo5", "Watch ad 5"); }
    void OnTapWatchAD10() const { Report("WatchVideo10", "Watch ad 10"); }

    void OnCreate() override { Instance = this; }

private:
    static void Report(const std::string& eventName, std::string_view info);
};
