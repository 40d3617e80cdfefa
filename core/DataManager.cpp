#include "core/LevelKey.h"
#include "engine/Runtime.h"
#include "engine/scene/Templates.h"

bool OnlyGrows(std::string_view key) {
    if (key == "HighestNum" || key == "PassLevelNum5" || key == "PassLevelNum10") return true;
    for (const auto& [prefix, onlyGrows] : PerLevelKeys) {
        const std::string_view start(prefix);
        if (onlyGrows && key.size() > start.size() && key.starts_with(start) &&
            key.find_first_not_of("0123456789", start.size()) == std::string_view::npos) {
            return true;
        }
    }
    return false;
}

namespace {

// Before any store opens: the game's tools open stores before the game, and every store keeps a copy.
[[maybe_unused]] const bool progressRuled = (SettingsStore::FollowProgressRule(OnlyGrows), true);

/// Writes the defaults of the stored settings on the first run, before anything reads them.
class DataManager final : public Component {
    void Bind(Fields& f) override { f("LevelNum", LevelNum); }
    int CreationPriority() const override { return -999; }

    void OnCreate() override {
        SettingsStore& store = Stored();
        if (store.HasKey("DataSave")) return;
        for (int position = 1; position <= LevelNum; ++position) {
            for (const auto& [prefix, onlyGrows] : PerLevelKeys) {
                const std::string key = LevelKey(prefix, position);
                if (!store.HasKey(key)) store.SetBool(key, false);
            }
        }
        constexpr std::pair<const char*, int> numbers[] = {
            {"tipsnum", 0},       {"HasEvaluate", 0}, {"PassLevelNum5", 0},     {"PassLevelNum10", 0},
            {"WatchVideoNum", 0}, {"HasSpecial", 0},  {"InterstitialCount", 2}, {"abTest", 1}};
        for (const auto& [key, value] : numbers) {
            if (!store.HasKey(key)) store.SetInt(key, value);
        }
        // One transaction: an interrupted first run leaves all of it or none.
        store.SetInt("DataSave", 1);
        store.Save();
    }

    int LevelNum = 105;
};

REGISTER_COMPONENT(DataManager);

}  // namespace
