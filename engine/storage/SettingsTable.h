#pragma once

#include <optional>
#include <string>

#include "engine/storage/Database.h"
#include "engine/storage/StoredValue.h"

/// The one table of a settings file: a key and a value a row.
namespace StoredSettings {

std::string ColumnText(sqlite3_stmt* row, int column);
/// Integers within the bounds that the game counts in, reals as the whole number towards zero, the rest as text.
Value ColumnValue(sqlite3_stmt* row, int column);
void BindText(sqlite3_stmt* statement, int index, const std::string& text);
void BindValue(sqlite3_stmt* statement, int index, const Value& value);

inline constexpr const char* SettingsTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
/// The damage that the player is still to be told of: a start that finds it may be killed before its first frame, so
/// the file keeps it until the card has been shown. Only a file that holds such damage has this table.
inline constexpr const char* UntoldTable = "CREATE TABLE IF NOT EXISTS untold (damage TEXT NOT NULL)";

inline constexpr const char* Forward = "SELECT key, value FROM settings ORDER BY key";
inline constexpr const char* Backward = "SELECT key, value FROM settings ORDER BY key DESC";

/// Adds the rows in the order of their keys, or the reverse, and the key of the last one to `last`. True if it
/// reached the end; a damaged page stops it, keeping what came before.
bool ReadRows(Database& database, const char* order, Values& values, std::optional<std::string>& last);
/// Every row of a file that passes the integrity check; throws a damage otherwise.
Values ReadAll(Database& database);

}  // namespace StoredSettings
