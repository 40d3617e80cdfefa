/*
 * Decides what a stored value means and which of two wins when a file, its copy and memory
 * disagree. `Number` and `Yes` read a value whichever way it was stored, `Further` and `KindOf`
 * judge by them, and `Merge` picks between those two by whether the key is progress. The rule for
 * that is shared by the whole process; until it is set, no key is progress.
 */
#include "engine/storage/StoredValue.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/storage/SettingsStore.h"

namespace StoredSettings {

namespace {

bool (*progressRule)(std::string_view key) = nullptr;

}  // namespace

void FollowProgressRule(bool (*rule)(std::string_view key)) { progressRule = rule; }

bool IsProgress(const std::string& key) { return progressRule && progressRule(key); }

int Bounded(std::int64_t number) {
    return static_cast<int>(std::clamp<std::int64_t>(number, -SettingsStore::Largest, SettingsStore::Largest));
}

std::optional<int> Number(const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return Bounded(*number);
    std::string_view text = std::get<std::string>(value);
    const auto space = text.find_first_not_of(" \t\n\r");
    if (space == std::string_view::npos) return std::nullopt;
    text = text.substr(space, text.find_last_not_of(" \t\n\r") - space + 1);
    if (text.starts_with('+')) text.remove_prefix(1);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text left over makes it no number, as in "12abc" or "3.5". Digits too many for 64 bits pass
    // this test and end at the bound of their sign.
    if (end != text.data() + text.size() || error == std::errc::invalid_argument) return std::nullopt;
    if (error == std::errc::result_out_of_range)
        return text.starts_with('-') ? -SettingsStore::Largest : SettingsStore::Largest;
    return Bounded(number);
}

bool Yes(const Value& value) {
    const std::string* text = std::get_if<std::string>(&value);
    return text && sqlite3_stricmp(text->c_str(), "True") == 0;
}

// Of two numbers the larger is further, so a tie is not. Otherwise "True" beats all but "True".
bool Further(const Value& stored, const Value& held) {
    const auto storedNumber = Number(stored);
    const auto heldNumber = Number(held);
    if (storedNumber && heldNumber) return *storedNumber > *heldNumber;
    if (Yes(stored)) return !Yes(held);
    return storedNumber && !Yes(held);
}

int KindOf(const Value& value) {
    if (Number(value)) return 0;
    const std::string* text = std::get_if<std::string>(&value);
    // `text` is not null here, as an integer has already returned 0.
    return Yes(value) || sqlite3_stricmp(text->c_str(), "False") == 0 ? 1 : 2;
}

// Progress of 7 in `older` and 5 in `newer` stays 7; another key becomes 5. A key that only
// `newer` has is added even when it is among `unsure`.
void Merge(Values& older, const Values& newer, const std::set<std::string>& unsure) {
    for (const auto& [key, value] : newer) {
        const auto found = older.find(key);
        if (found == older.end()) {
            older.emplace(key, value);
        } else if (IsProgress(key) ? !Further(found->second, value)
                                   : !unsure.contains(key) && KindOf(found->second) == KindOf(value)) {
            found->second = value;
        }
    }
}

}  // namespace StoredSettings
