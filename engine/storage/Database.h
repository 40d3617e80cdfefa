#pragma once

#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

struct DatabaseError : std::runtime_error {
    enum class Kind { Damaged, Busy, Unavailable };

    DatabaseError(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}

    Kind kind;
};

/// A connection to an SQLite file. Failures throw DatabaseError.
class Database {
public:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
    enum class Access { ReadWrite, ReadOnly };

    Database(const std::string& file, Access access);

    /// How long to wait for another program's lock.
    void SetPatience(int milliseconds);
    Statement Prepare(const char* sql);
    /// True if the statement stands on a row; otherwise it is ready to run again.
    bool Step(const Statement& statement);
    void Execute(const char* sql);
    /// Ends the open transaction, if there is one. Never throws.
    void RollBack();
    /// SQLite opens a file that it may not write for reading only, without a word.
    bool CannotWrite() const;
    /// Writes a whole copy of the file, as it stands, to `copy`.
    void CopyTo(const std::string& copy);

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};
