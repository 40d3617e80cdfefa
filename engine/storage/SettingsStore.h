#pragma once

#include <filesystem>
#include <memory>
#include <string>

/// Integers and strings that survive a restart. Reads and writes are in memory; `Save` makes them last.
class SettingsStore {
public:
    /// Never fails. A damaged file is set aside, and every row that can still be read of it or of the copy kept of
    /// the last good file goes into a new one. A folder that cannot be written keeps everything in memory, and each
    /// save tries it again. Folders made here are the player's alone, as is the file.
    explicit SettingsStore(const std::filesystem::path& folder);
    /// Saves, and keeps a copy of the file for when it is damaged.
    ~SettingsStore();

    bool HasKey(const std::string& key) const;
    /// `fallback` when the key is missing or holds a string.
    int GetInt(const std::string& key, int fallback = 0) const;
    /// Empty when the key is missing or holds an integer.
    std::string GetString(const std::string& key) const;
    /// True only for the text "True", in any letter case.
    bool GetBool(const std::string& key) const;

    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    /// Stores "True" or "False".
    void SetBool(const std::string& key, bool value);

    /// Writes what changed since the last save that reached the disk, in one transaction. Progress that the file
    /// holds further on, from another writer, stays, and is read back.
    void Save();
    /// The last save, or the opening of the file, failed: progress is kept in memory only, for now.
    bool CannotSave() const;
    /// Opening found the file or its write-ahead log damaged: some progress may have been lost.
    bool WasDamaged() const;

private:
    struct State;
    std::unique_ptr<State> state;
};
