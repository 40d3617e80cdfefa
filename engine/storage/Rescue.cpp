/*
 * Opens the settings file and, when it proves damaged, replaces it in steps that a later start can
 * finish. Rows from the copy and from the salvage are merged, written by MakeFresh to a "-part"
 * file and renamed to Fresh(), so that name appears only once the content is committed. Then
 * SetAside moves the damaged file away and the fresh one takes its place. If the run ends between
 * those steps, FinishFresh does the rest before the next open.
 */
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/storage/PrivateFiles.h"
#include "engine/storage/Salvage.h"
#include "engine/storage/SettingsTable.h"
#include "engine/storage/StoreState.h"

// The rescue of a damaged file: what it and the copy still give goes into a new file, made whole beside it.

using namespace StoredSettings;

Values SettingsStore::State::OpenOrStartFresh(std::chrono::milliseconds patience, bool fillFromCopy) {
    FinishFresh();
    std::string damage = "it is not a regular file";
    try {
        if (!PrivateFiles::IsOdd(file)) return fillFromCopy ? TakeFromCopy(Open(patience)) : Open(patience);
    } catch (const DatabaseError& error) {
        // Busy or Unavailable says nothing about the content, so the caller gets it and the file
        // stays where it is.
        if (error.kind != DatabaseError::Kind::Damaged) throw;
        damage = error.what();
    }
    // For something that is not a regular file, the Database constructor throws and Salvage
    // catches it: the salvage is then empty and the copy alone fills the new file.
    const Salvage salvage(file, Database::Access::ReadWrite);
    Values kept = ReadWithoutWriting(Copy());
    const std::size_t fromCopy = kept.size();
    Merge(kept, salvage.values, salvage.Unsure());
    // Set before anything below can throw: the SettingsStore constructor takes its values from
    // here when no new file could be made.
    carried = kept;
    damaged = harmed = true;
    // DamageToTell reads this flag, so it must be set before MakeFresh is called.
    nothingRead = kept.empty();
    try {
        MakeFresh(kept, DamageToTell());
    } catch (const DatabaseError&) {
        if (!toldOfDamage) {
            Log::Warning(
                "{} is damaged ({}) and no new file can be made: it stays as it is, and what could be read of "
                "it is kept in memory: {}; the copy of the last good file gave {} settings",
                file, damage, salvage.Lost(), fromCopy);
        }
        // While there is no writer, each later Save can come back here through Reopen; the flag
        // keeps the warning from being logged again.
        toldOfDamage = true;
        throw;
    }
    const auto aside = SetAside();
    std::error_code error;
    if (aside) std::filesystem::rename(Fresh(), file, error);
    if (!aside || error) {
        // Left behind, the fresh file would be put in place by the next FinishFresh.
        std::filesystem::remove(Fresh(), error);
        throw DatabaseError(DatabaseError::Kind::Damaged, damage);
    }
    Log::Warning(
        "{0} is damaged ({1}); it is kept as {2}, and what could be read of it is carried into a new {0}: {3}; "
        "the copy of the last good file gave {4} settings",
        file, damage, *aside, salvage.Lost(), fromCopy);
    Open(patience);
    // The rows are in the new file already, but the mark makes Reopen prefer the value that memory
    // holds for a key over the rescued one.
    for (const auto& [key, value] : kept) unsaved.insert(key);
    return kept;
}

void SettingsStore::State::MakeFresh(const Values& rows, const std::string& untold) const {
    const std::string part = Fresh() + "-part";
    const auto remove = [&] {
        std::error_code ignored;
        for (const char* side : {"", "-journal"}) std::filesystem::remove(part + side, ignored);
    };
    // MakeFile leaves an existing file as it is, so a part from a run that ended midway would be
    // added to.
    remove();
    PrivateFiles::MakeFile(part);
    try {
        // The connection lives only in this block, so it is closed before the rename; the
        // statements are declared after it and are finalized first.
        Database database(part, Database::Access::ReadWrite);
        database.Execute(SettingsTable);
        database.Execute(UntoldTable);
        database.Execute("BEGIN");
        const auto tell = database.Prepare("INSERT INTO untold (damage) VALUES (?)");
        BindText(tell.get(), 1, untold);
        database.Step(tell);
        const auto put = database.Prepare("INSERT INTO settings (key, value) VALUES (?, ?)");
        for (const auto& [key, value] : rows) {
            BindText(put.get(), 1, key);
            BindValue(put.get(), 2, value);
            // Step resets the statement once it is done, which lets the next row be bound to it.
            database.Step(put);
        }
        database.Execute("COMMIT");
    } catch (const DatabaseError&) {
        remove();
        throw;
    }
    std::error_code error;
    std::filesystem::rename(part, Fresh(), error);
    if (error) {
        remove();
        throw DatabaseError(DatabaseError::Kind::Unavailable, error.message());
    }
}

void SettingsStore::State::FinishFresh() {
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(Fresh(), error))) return;
    struct stat status {};
    if (lstat(file.c_str(), &status) == 0) {
        // If the damaged file cannot be moved, the fresh one waits under its own name for the next
        // try.
        if (!SetAside()) return;
    } else if (lstat((file + "-wal").c_str(), &status) == 0) {
        // A log without its file would be played into the new one.
        if (!PrivateFiles::SetAside(file + "-wal")) return;
    }
    std::filesystem::rename(Fresh(), file, error);
    if (error) return;
    Log::Warning("{} is put in the place of the damaged file that it was made for", Fresh());
    // The launch that found the damage may have ended before it could say so.
    damaged = harmed = true;
}

std::optional<std::string> SettingsStore::State::SetAside() const {
    std::string aside = file + ".damaged";
    // File and log move under one number, so both names must be free: a lone
    // "settings.db.damaged-wal" already leads to "settings.db.damaged.2".
    for (int n = 2; access(aside.c_str(), F_OK) == 0 || access((aside + "-wal").c_str(), F_OK) == 0; ++n) {
        aside = fmt::format("{}.damaged.{}", file, n);
    }
    std::error_code error;
    std::filesystem::rename(file + "-wal", aside + "-wal", error);
    std::filesystem::remove(file + "-shm", error);
    // Each call overwrites the error, so only this rename decides the result; a log or index that
    // does not exist is no failure.
    std::filesystem::rename(file, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

Values SettingsStore::State::ReadWithoutWriting(const std::string& file) {
    try {
        Database database(file, Database::Access::ReadOnly);
        return ReadAll(database);
    } catch (const DatabaseError&) {
        // Salvage catches DatabaseError itself, so a file that is missing or wholly unreadable
        // gives no values instead of a throw.
        return Salvage(file, Database::Access::ReadOnly).values;
    }
}
