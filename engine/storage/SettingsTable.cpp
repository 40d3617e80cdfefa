/*
 * Moves settings between SQLite rows and the program's values. ColumnValue turns whatever type a
 * column has into a bounded integer or a text, and BindValue binds either back. ReadAll checks the
 * pages before it calls ReadRows and gives every row or throws, whereas ReadRows alone leaves its
 * caller the rows it reached before the damage.
 */
#include "engine/storage/SettingsTable.h"

#include <sqlite3.h>

#include <algorithm>

#include "engine/storage/SettingsStore.h"

namespace StoredSettings {

// A NULL column gives an empty string. The length is asked for after the text, so that it counts
// the bytes of the form just fetched.
std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Value ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return Bounded(sqlite3_column_int64(row, column));
        case SQLITE_FLOAT:
            // Clamped before the cast, since converting a double that the integer cannot hold is
            // undefined: 3e12 becomes 2e9 here, then 1e9 in `Bounded`.
            return Bounded(static_cast<std::int64_t>(std::clamp(
                sqlite3_column_double(row, column), -2.0 * SettingsStore::Largest, 2.0 * SettingsStore::Largest)));
        default:
            return ColumnText(row, column);
    }
}

// SQLite keeps the pointer without copying, so `text` must stay alive and unchanged until the
// statement has been stepped.
void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void BindValue(sqlite3_stmt* statement, int index, const Value& value) {
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, index, *number);
    } else {
        BindText(statement, index, std::get<std::string>(value));
    }
}

bool ReadRows(Database& database, const char* order, Values& values, std::optional<std::string>& last) {
    try {
        const auto row = database.Prepare(order);
        while (database.Step(row)) {
            last = ColumnText(row.get(), 0);
            values[*last] = ColumnValue(row.get(), 1);
        }
        return true;
    } catch (const DatabaseError& error) {
        if (error.kind != DatabaseError::Kind::Damaged) throw;
        return false;
    }
}

Values ReadAll(Database& database) {
    // The quick check misses keys out of order, which hide rows from a lookup.
    const auto check = database.Prepare("PRAGMA integrity_check");
    if (!database.Step(check) || ColumnText(check.get(), 0) != "ok") {
        throw DatabaseError(DatabaseError::Kind::Damaged, "its pages are inconsistent");
    }
    Values values;
    std::optional<std::string> last;
    if (!ReadRows(database, Forward, values, last)) {
        throw DatabaseError(DatabaseError::Kind::Damaged, "a row cannot be read");
    }
    return values;
}

}  // namespace StoredSettings
