#pragma once

#include <sys/types.h>

#include <optional>
#include <set>
#include <string>

#include "engine/storage/Database.h"
#include "engine/storage/StoredValue.h"

namespace StoredSettings {

/// How long a save waits for another program's lock.
inline constexpr int PatienceMilliseconds = 500;

/// Which file stands at a path. SQLite keeps writing the file that it opened, whatever takes its place.
struct FileIdentity {
    dev_t device;
    ino_t inode;

    bool operator==(const FileIdentity&) const = default;
    /// None if nothing stands there, or it cannot be told.
    static std::optional<FileIdentity> Of(const std::string& path);
};

/// The settings file, open for saving.
struct Writer {
    explicit Writer(const std::string& file);

    /// Progress that the file holds further on than memory is kept, and memory catches up with it. `untold`, if
    /// given, is kept in place of the damage that the player is still to be told of: empty once they have been.
    void Write(const std::set<std::string>& keys, Values& values, const std::optional<std::string>& untold);
    /// Brings the saves in the write-ahead log into the file, without waiting for another program that reads it.
    void Checkpoint();
    /// The damage that the player is still to be told of, as the file keeps it.
    std::optional<std::string> Untold();

    Database database;
    /// The file it writes, and its log and index as its last save left them.
    std::optional<FileIdentity> opened, log, index;

private:
    static Database Open(const std::string& file);
    /// True if the file holds the key further on than `value`, which then takes the stored value.
    bool Stored(const std::string& key, Value& value);

    Database::Statement begin = database.Prepare("BEGIN IMMEDIATE");
    Database::Statement put = database.Prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
    Database::Statement commit = database.Prepare("COMMIT");
    Database::Statement get = database.Prepare("SELECT value FROM settings WHERE key = ?");
};

}  // namespace StoredSettings
