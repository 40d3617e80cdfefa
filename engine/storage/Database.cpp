#include "engine/storage/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <optional>
#include <utility>

#include "engine/storage/PrivateFiles.h"

namespace {

// Even reading in WAL mode writes side files, unless the file is declared immutable, which only a URI can do.
std::string ImmutableUri(const std::string& file) {
    std::string uri = "file:";
    for (const unsigned char c : file) uri += fmt::format("%{:02X}", c);
    return uri + "?immutable=1";
}

/// The file and device numbers of the regular file there, if any. Throws if something else stands there: SQLite
/// would follow a link, wait on a fifo, or fail on a folder.
std::optional<std::pair<dev_t, ino_t>> Identity(const std::string& file) {
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0) return std::nullopt;
    if (!S_ISREG(status.st_mode)) throw DatabaseError(DatabaseError::Kind::Unavailable, "it is not a regular file");
    return std::pair(status.st_dev, status.st_ino);
}

DatabaseError::Kind KindOf(int result) {
    switch (result) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:  // Our SQL is fixed, so the tables are not ours.
            return DatabaseError::Kind::Damaged;
        case SQLITE_BUSY:
            return DatabaseError::Kind::Busy;
        default:
            return DatabaseError::Kind::Unavailable;
    }
}

}  // namespace

Database::Database(const std::string& file, Access access) : connection(nullptr, sqlite3_close_v2) {
    const auto before = Identity(file);
    sqlite3* opened = nullptr;
    const int result =
        access == Access::ReadWrite
            ? sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
            : sqlite3_open_v2(ImmutableUri(file).c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    connection.reset(opened);
    Check(result);
    // SQLite follows a link that took the file's place meanwhile; the file is checked again once it is open.
    if (const auto after = Identity(file); before && after != before)
        throw DatabaseError(DatabaseError::Kind::Unavailable, "it was replaced as it opened");
}

void Database::SetPatience(int milliseconds) { sqlite3_busy_timeout(connection.get(), milliseconds); }

Database::Statement Database::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

bool Database::Step(const Statement& statement) {
    if (sqlite3_step(statement.get()) == SQLITE_ROW) return true;
    Check(sqlite3_reset(statement.get()));
    return false;
}

void Database::Execute(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

void Database::RollBack() { sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

bool Database::CannotWrite() const { return sqlite3_db_readonly(connection.get(), "main") == 1; }

void Database::CopyTo(const std::string& copy) {
    PrivateFiles::MakeFile(copy);
    Database target(copy, Access::ReadWrite);
    // The copy is written whole under another name and then renamed, so it needs no journal of its own.
    target.Execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
    sqlite3_backup* backup = sqlite3_backup_init(target.connection.get(), "main", connection.get(), "main");
    if (!backup) target.Check(sqlite3_errcode(target.connection.get()));
    sqlite3_backup_step(backup, -1);
    target.Check(sqlite3_backup_finish(backup));
}

void Database::Check(int result) const {
    if (result != SQLITE_OK) throw DatabaseError(KindOf(result), sqlite3_errmsg(connection.get()));
}
