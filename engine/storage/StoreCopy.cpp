#include <filesystem>

#include "engine/base/Log.h"
#include "engine/storage/StoreState.h"

// The copy kept of the last good file, and the file's merge with it at a start.

using namespace StoredSettings;

Values SettingsStore::State::TakeFromCopy(Values read) {
    int missing = 0, behind = 0, garbled = 0;
    for (auto& [key, value] : ReadWithoutWriting(Copy())) {
        const auto found = read.find(key);
        if (found == read.end()) {
            ++missing;
        } else if (IsProgress(key) ? Further(value, found->second) : KindOf(value) != KindOf(found->second)) {
            ++(IsProgress(key) ? behind : garbled);
        } else {
            continue;
        }
        unsaved.insert(key);
        read.insert_or_assign(key, std::move(value));
    }
    if (missing + behind + garbled == 0) return read;
    Log::Warning(
        "{} held less than its copy {}: {} settings missing, {} of progress behind and {} of another kind are "
        "taken from it",
        file, Copy(), missing, behind, garbled);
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
