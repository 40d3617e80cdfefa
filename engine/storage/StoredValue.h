#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

/// The pieces of `SettingsStore`, which nothing else uses.
namespace StoredSettings {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value>;

/// Set once by the game, through `SettingsStore::FollowProgressRule`.
void FollowProgressRule(bool (*rule)(std::string_view key));
/// The player's progress, as the game names it: a save never lowers it, whoever wrote the file last, and a damaged
/// file and its copy give the better of the two.
bool IsProgress(const std::string& key);

/// Within ±`SettingsStore::Largest`.
int Bounded(std::int64_t number);
/// The whole number that a value holds, also as text, as other tools and older versions may have left it.
std::optional<int> Number(const Value& value);
/// The text "True", in any letter case.
bool Yes(const Value& value);
/// Whether `stored` is further on than `held`, for a key that only grows. A number is further on than a text that is
/// neither a number nor "True", which only damage leaves.
bool Further(const Value& stored, const Value& held);
/// A whole number, "True" or "False", or another text: damage that turns a value from one into another shows.
int KindOf(const Value& value);
/// `newer` over `older`, but for progress the further of the two. For the rest, a value of `newer` that may be
/// garbled, by standing among `unsure` or by being of another kind than `older`'s, leaves `older`'s.
void Merge(Values& older, const Values& newer, const std::set<std::string>& unsure = {});

}  // namespace StoredSettings
