#include <algorithm>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/storage/StoreState.h"

// The copy kept of the last good file, and the file's merge with it at a start.

using namespace StoredSettings;

Values SettingsStore::State::TakeFromCopy(Values read) {
    Values copy = ReadWithoutWriting(Copy());
    // Progress never goes back, so a file that lacks some the copy holds, or holds it less far on, lost the saves
    // made since the copy was kept, as with its write-ahead log: the copy is the newer of the two in every key, the
    // level the player stood on among them.
    const bool fellBehind = std::ranges::any_of(copy, [&](const auto& row) {
        const auto found = read.find(row.first);
        return IsProgress(row.first) && (found == read.end() || Further(row.second, found->second));
    });
    int missing = 0, behind = 0, garbled = 0, older = 0;
    for (auto& [key, value] : copy) {
        const auto found = read.find(key);
        if (found == read.end()) {
            ++missing;
        } else if (IsProgress(key) ? Further(value, found->second) : KindOf(value) != KindOf(found->second)) {
            ++(IsProgress(key) ? behind : garbled);
        } else if (fellBehind && !IsProgress(key) && value != found->second) {
            ++older;
        } else {
            continue;
        }
        unsaved.insert(key);
        read.insert_or_assign(key, std::move(value));
    }
    if (missing + behind + garbled == 0) return read;
    Log::Warning(
        "{} held less than its copy {}: {} settings missing, {} of progress behind, {} of another kind and {} older "
        "are taken from it",
        file, Copy(), missing, behind, garbled, older);
    damaged = true;
    return read;
}

void SettingsStore::State::KeepCopy() {
    const std::string fresh = Copy() + "-new";
    std::error_code ignored;
    std::filesystem::remove(fresh, ignored);
    try {
        writer->database.CopyTo(fresh);
        std::filesystem::rename(fresh, Copy(), ignored);
        copied = true;
    } catch (const DatabaseError& error) {
        Log::Debug("No copy of {} was kept: {}", file, error.what());
    }
    std::filesystem::remove(fresh, ignored);
}
