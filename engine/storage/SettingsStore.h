#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// Integers and strings that survive a restart. Reads and writes are in memory; `Save` makes them last.
class SettingsStore {
public:
    /// Tells the keys that only grow, the player's progress, from the rest.
    using ProgressRule = bool (*)(std::string_view key);
    /// The rule of every store, set once by the game before its first store opens. Without one no key only grows.
    static void FollowProgressRule(ProgressRule rule);

    /// Asked at the start of each save of every store: why it may not write now, or nothing. A refusal fails the save
    /// as a full disk does. Set once by the game, which knows whose the folder is.
    using SaveCheck = std::function<std::string()>;
    static void CheckBeforeEachSave(SaveCheck check) { saveCheck = std::move(check); }

    /// Stored numbers read within this, so that counting on from them cannot overflow.
    static constexpr int Largest = 1'000'000'000;

    /// Never fails. A damaged file is set aside, and every row that can still be read of it or of the copy kept of
    /// the last good file goes into a new one. Whatever the copy holds that the file lacks, or holds less far on for
    /// progress, is carried into the file too, as when the file was deleted or emptied. A folder that cannot be
    /// written keeps everything in memory, and each save tries it again. Folders made here are the player's alone, as
    /// is the file.
    explicit SettingsStore(const std::filesystem::path& folder);
    /// Saves, and keeps a copy of the file for when it is damaged.
    ~SettingsStore();

    bool HasKey(const std::string& key) const;
    /// `fallback` when the key is missing or holds a string that is not a whole number. Within ±`Largest`.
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
    /// Saves, and brings every save out of the write-ahead log into the file itself, so that a log lost with a kill
    /// loses none of them. It waits for the disk: for a level's end, never for the middle of play.
    void Checkpoint();
    /// The last save, or the opening of the file, failed: progress is kept in memory only, for now.
    bool CannotSave() const;
    /// Opening found the file or its write-ahead log damaged, or the file held less than its copy: some progress may
    /// have been lost. Also when an earlier start found it and ended before the player was told.
    bool WasDamaged() const;
    /// Opening found the file damaged, and neither it nor its copy gave anything: the game starts afresh.
    bool NothingRead() const;
    /// Opening found the file whole but holding less than its copy (gone, emptied, or behind it), and took the rest
    /// from the copy.
    bool OnlyFellBehind() const;
    /// The player has been told of the damage: until then the file keeps it, for a start that ends before it could
    /// tell, and the next start tells again.
    void ToldOfDamage();
    /// The file could not be opened for saving, and its write-ahead log holds saves that reading without it missed.
    bool MissedNewer() const;

private:
    static inline SaveCheck saveCheck;
    struct State;
    std::unique_ptr<State> state;
};
