#pragma once

#include <string>
#include <string_view>

/// The stored key of something that is kept for each position, such as "Win12".
inline std::string LevelKey(std::string_view prefix, int position) {
    return std::string(prefix).append(std::to_string(position));
}

/// The prefixes of the keys kept for each position, in the order the first run writes them.
struct PerLevelKey {
    const char* prefix;
    /// A level won, passed, skipped, paid for or watched for stays so.
    bool onlyGrows;
};
inline constexpr PerLevelKey PerLevelKeys[] = {{"Tip", true},          {"NextLevel", true}, {"PassLevel", true},
                                               {"TllumeLevel", false}, {"LookedAd", true},  {"Win", true}};

/// The player's progress, which a save never lowers: the per-level keys above that only grow, the best level and the
/// milestones sent. The game hands this to its store.
bool OnlyGrows(std::string_view key);
