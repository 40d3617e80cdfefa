#include "engine/storage/SettingsWriter.h"

#include <sys/stat.h>

#include "engine/storage/PrivateFiles.h"
#include "engine/storage/SettingsTable.h"
#include "engine/storage/SideFiles.h"

namespace StoredSettings {

std::optional<FileIdentity> FileIdentity::Of(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

Writer::Writer(const std::string& file)
    : database(Open(file)),
      opened(FileIdentity::Of(file)),
      log(FileIdentity::Of(file + "-wal")),
      index(FileIdentity::Of(file + "-shm")) {}

Database Writer::Open(const std::string& file) {
    SetAsideOddFiles(file);
    // SQLite gives its side files the file's own permissions.
    PrivateFiles::MakeFile(file);
    MendSideFiles(file);
    Database database(file, Database::Access::ReadWrite);
    if (database.CannotWrite()) throw DatabaseError(DatabaseError::Kind::Unavailable, "it cannot be written");
    database.SetPatience(PatienceMilliseconds);
    // A new file has nothing to lose, so it is made without waiting for the disk. After that only checkpoints
    // wait: a save survives a kill, and a power cut costs the last saves but not the file. Checkpoints as the
    // game goes keep the write-ahead log to a few pages.
    database.Execute("PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL");
    database.Execute(SettingsTable);
    database.Execute("PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 16; PRAGMA journal_size_limit = 65536");
    return database;
}

void Writer::Write(const std::set<std::string>& keys, Values& values, const std::optional<std::string>& untold) {
    database.Step(begin);
    if (untold && untold->empty()) {
        database.Execute("DROP TABLE IF EXISTS untold");
    } else if (untold) {
        database.Execute(UntoldTable);
        database.Execute("DELETE FROM untold");
        const auto tell = database.Prepare("INSERT INTO untold (damage) VALUES (?)");
        BindText(tell.get(), 1, *untold);
        database.Step(tell);
    }
    for (const std::string& key : keys) {
        Value& value = values.at(key);
        if (IsProgress(key) && Stored(key, value)) continue;
        BindText(put.get(), 1, key);
        BindValue(put.get(), 2, value);
        database.Step(put);
    }
    database.Step(commit);
}

void Writer::Checkpoint() { database.Execute("PRAGMA wal_checkpoint(PASSIVE)"); }

std::optional<std::string> Writer::Untold() {
    const auto kept = database.Prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'untold'");
    if (!database.Step(kept)) return std::nullopt;
    const auto told = database.Prepare("SELECT damage FROM untold LIMIT 1");
    return database.Step(told) ? std::optional(ColumnText(told.get(), 0)) : std::nullopt;
}

bool Writer::Stored(const std::string& key, Value& value) {
    BindText(get.get(), 1, key);
    std::optional<Value> stored;
    if (database.Step(get)) {
        stored = ColumnValue(get.get(), 0);
        database.Step(get);
    }
    if (!stored || !Further(*stored, value)) return false;
    value = std::move(*stored);
    return true;
}

}  // namespace StoredSettings
