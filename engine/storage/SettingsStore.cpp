#include "engine/storage/SettingsStore.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <map>
#include <optional>
#include <set>
#include <thread>
#include <variant>

#include "engine/base/Log.h"
#include "engine/storage/Database.h"

namespace {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value>;

constexpr int PatienceMilliseconds = 500;
constexpr auto OpenPatience = std::chrono::milliseconds(3000);

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

/// Adds the rows in the order of their keys, or the reverse, and the key of the last one to `last`. True if it
/// reached the end; a damaged page stops it, keeping what came before.
bool ReadRows(Database& database, const char* order, Values& values, std::optional<std::string>& last) {
    try {
        const auto row = database.Prepare(order);
        while (database.Step(row)) {
            const bool integer = sqlite3_column_type(row.get(), 1) == SQLITE_INTEGER;
            last = ColumnText(row.get(), 0);
            values[*last] = integer ? Value(sqlite3_column_int(row.get(), 1)) : ColumnText(row.get(), 1);
        }
        return true;
    } catch (const DatabaseError& error) {
        if (error.kind != DatabaseError::Kind::Damaged) throw;
        return false;
    }
}

constexpr const char* Forward = "SELECT key, value FROM settings ORDER BY key";
constexpr const char* Backward = "SELECT key, value FROM settings ORDER BY key DESC";

Values ReadAll(Database& database) {
    const auto check = database.Prepare("PRAGMA quick_check");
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

/// What can still be read of a damaged file.
struct Salvage {
    Values values;
    /// The keys of the rows lost lie between these two, which are read; none means from the first or to the last.
    std::optional<std::string> lostAfter, lostBefore;
    bool complete = false;

    /// Only a file open for writing shows the saves that are still in its write-ahead log.
    Salvage(const std::string& file, Database::Access access) {
        try {
            Database database(file, access);
            // A damaged page ends a walk through the keys; walking the other way finds those beyond it.
            complete = ReadRows(database, Forward, values, lostAfter);
            if (!complete) ReadRows(database, Backward, values, lostBefore);
        } catch (const DatabaseError&) {
            // Not even its first page can be read.
        }
    }

    std::string Lost() const {
        if (complete) return "nothing was lost";
        if (values.empty()) return "none of its settings could be read";
        // The keys beside the damage may be damaged themselves.
        const auto range = !lostAfter    ? fmt::format("before \"{}\"", Log::Escaped(*lostBefore))
                           : !lostBefore ? fmt::format("after \"{}\"", Log::Escaped(*lostAfter))
                                         : fmt::format("after \"{}\" and before \"{}\"", Log::Escaped(*lostAfter),
                                                       Log::Escaped(*lostBefore));
        return fmt::format("{} settings were read; lost are those whose names sort {}", values.size(), range);
    }
};

/// The settings file, open for saving.
struct Writer {
    explicit Writer(const std::string& file) : database(Open(file)) {}

    static Database Open(const std::string& file) {
        Database database(file, Database::Access::ReadWrite);
        database.SetPatience(PatienceMilliseconds);
        // A new file has nothing to lose, so it is made without waiting for the disk. After that only checkpoints
        // wait: a save survives a kill, and a power cut costs the last saves but not the file.
        database.Execute(
            "PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL;"
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
            "PRAGMA synchronous = NORMAL");
        return database;
    }

    void Write(const std::set<std::string>& keys, const Values& values) {
        database.Step(begin);
        for (const std::string& key : keys) {
            const Value& value = values.at(key);
            BindText(put.get(), 1, key);
            if (const int* number = std::get_if<int>(&value)) {
                sqlite3_bind_int(put.get(), 2, *number);
            } else {
                BindText(put.get(), 2, std::get<std::string>(value));
            }
            database.Step(put);
        }
        database.Step(commit);
    }

    Database database;
    Database::Statement begin = database.Prepare("BEGIN IMMEDIATE");
    Database::Statement put = database.Prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
    Database::Statement commit = database.Prepare("COMMIT");
};

}  // namespace

struct SettingsStore::State {
    std::string file;
    Values values;
    std::set<std::string> unsaved;
    std::unique_ptr<Writer> writer;
    bool warned = false;
    bool failing = false;

    /// Opens the file for saving and returns what it holds.
    Values Open(std::chrono::milliseconds patience) {
        // When two copies of the game both switch a new file to WAL, SQLite turns one away without waiting.
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (true) {
            try {
                auto opened = std::make_unique<Writer>(file);
                Values read = ReadAll(opened->database);
                writer = std::move(opened);
                return read;
            } catch (const DatabaseError& error) {
                if (error.kind != DatabaseError::Kind::Busy || std::chrono::steady_clock::now() > deadline) throw;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
    }

    /// Opens the file; one that is damaged is set aside, and every row that it still gives goes into a new one.
    Values OpenOrStartFresh(std::chrono::milliseconds patience) {
        try {
            return Open(patience);
        } catch (const DatabaseError& error) {
            if (error.kind != DatabaseError::Kind::Damaged) throw;
            const Salvage salvage(file, Database::Access::ReadWrite);
            if (!SetAside()) throw;
            Log::Warning(
                "{0} is damaged ({1}); it is kept as {0}.damaged, and what could be read of it is carried "
                "into a new {0}: {2}",
                file, error.what(), salvage.Lost());
            Open(patience);
            for (const auto& [key, value] : salvage.values) unsaved.insert(key);
            return salvage.values;
        }
    }

    /// After a start that could not open the file for saving, each save tries again, and then writes everything.
    /// What changed in memory meanwhile wins; for the rest the file may know better, as what was read without
    /// writing missed the saves still in its write-ahead log.
    void Reopen() {
        std::error_code reportedBySaving;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path(), reportedBySaving);
        for (auto& [key, value] : OpenOrStartFresh(std::chrono::milliseconds(0))) {
            if (!unsaved.contains(key)) values.insert_or_assign(key, std::move(value));
        }
        for (const auto& [key, value] : values) unsaved.insert(key);
    }

    bool SetAside() const {
        std::error_code error;
        std::filesystem::rename(file + "-wal", file + ".damaged-wal", error);
        std::filesystem::remove(file + "-shm", error);
        std::filesystem::rename(file, file + ".damaged", error);
        return !error;
    }

    Values ReadWithoutWriting() const {
        try {
            Database database(file, Database::Access::ReadOnly);
            return ReadAll(database);
        } catch (const DatabaseError&) {
            return Salvage(file, Database::Access::ReadOnly).values;
        }
    }

    void Fail(const DatabaseError& error) {
        if (!warned) Log::Warning("Progress cannot be saved in {}: {}", file, error.what());
        warned = true;
        failing = true;
    }

    template <class T>
    const T* Find(const std::string& key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    void Set(const std::string& key, Value value) {
        const auto [entry, added] = values.try_emplace(key, value);
        if (!added && entry->second == value) return;
        entry->second = std::move(value);
        unsaved.insert(key);
    }
};

SettingsStore::SettingsStore(const std::filesystem::path& folder) : state(std::make_unique<State>()) {
    std::error_code reportedByOpening;
    std::filesystem::create_directories(folder, reportedByOpening);
    state->file = folder / "settings.db";
    try {
        state->values = state->OpenOrStartFresh(OpenPatience);
        // Rows carried over from a damaged file.
        if (!state->unsaved.empty()) Save();
    } catch (const DatabaseError& error) {
        state->Fail(error);
        state->values = state->ReadWithoutWriting();
    }
}

SettingsStore::~SettingsStore() { Save(); }

bool SettingsStore::HasKey(const std::string& key) const { return state->values.contains(key); }

int SettingsStore::GetInt(const std::string& key, int fallback) const {
    const int* value = state->Find<int>(key);
    return value ? *value : fallback;
}

std::string SettingsStore::GetString(const std::string& key) const {
    const std::string* value = state->Find<std::string>(key);
    return value ? *value : std::string();
}

bool SettingsStore::GetBool(const std::string& key) const {
    return sqlite3_stricmp(GetString(key).c_str(), "True") == 0;
}

void SettingsStore::SetInt(const std::string& key, int value) { state->Set(key, value); }

void SettingsStore::SetString(const std::string& key, const std::string& value) { state->Set(key, value); }

void SettingsStore::SetBool(const std::string& key, bool value) { SetString(key, value ? "True" : "False"); }

bool SettingsStore::CannotSave() const { return state->failing; }

void SettingsStore::Save() {
    try {
        if (!state->writer) state->Reopen();
    } catch (const DatabaseError& error) {
        return state->Fail(error);
    }
    if (state->unsaved.empty()) return;
    Database& database = state->writer->database;
    try {
        state->writer->Write(state->unsaved, state->values);
        state->unsaved.clear();
        state->failing = false;
        database.SetPatience(PatienceMilliseconds);
    } catch (const DatabaseError& error) {
        database.RollBack();
        // A copy of the game that is frozen with the lock held must not stall every save of this one.
        database.SetPatience(0);
        state->Fail(error);
    }
}
