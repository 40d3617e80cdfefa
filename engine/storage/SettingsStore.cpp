#include "engine/storage/SettingsStore.h"

#include <sqlite3.h>

#include <map>
#include <set>
#include <thread>
#include <variant>

#include "engine/base/Log.h"
#include "engine/storage/Database.h"

namespace {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value>;

constexpr int PatienceMilliseconds = 500;
constexpr auto OpenPatience = std::chrono::seconds(3);

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

Values ReadAll(Database& database) {
    const auto check = database.Prepare("PRAGMA quick_check");
    if (!database.Step(check) || ColumnText(check.get(), 0) != "ok") {
        throw DatabaseError(DatabaseError::Kind::Damaged, "its pages are inconsistent");
    }
    Values values;
    const auto row = database.Prepare("SELECT key, value FROM settings");
    while (database.Step(row)) {
        const bool integer = sqlite3_column_type(row.get(), 1) == SQLITE_INTEGER;
        values[ColumnText(row.get(), 0)] = integer ? Value(sqlite3_column_int(row.get(), 1)) : ColumnText(row.get(), 1);
    }
    return values;
}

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

    void Open() {
        // When two copies of the game both switch a new file to WAL, SQLite turns one away without waiting.
        const auto deadline = std::chrono::steady_clock::now() + OpenPatience;
        while (!writer) {
            try {
                auto opened = std::make_unique<Writer>(file);
                values = ReadAll(opened->database);
                writer = std::move(opened);
            } catch (const DatabaseError& error) {
                if (error.kind != DatabaseError::Kind::Busy || std::chrono::steady_clock::now() > deadline) throw;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
    }

    void OpenOrStartFresh() {
        try {
            Open();
        } catch (const DatabaseError& error) {
            if (error.kind != DatabaseError::Kind::Damaged || !SetAside()) throw;
            Log::Warning("{0} is damaged ({1}); it is kept as {0}.damaged and the game starts fresh", file,
                         error.what());
            Open();
        }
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
            return {};
        }
    }

    void WarnOnce(const DatabaseError& error) {
        if (!warned) Log::Warning("Progress cannot be saved in {}: {}", file, error.what());
        warned = true;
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
        state->OpenOrStartFresh();
    } catch (const DatabaseError& error) {
        state->WarnOnce(error);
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

void SettingsStore::Save() {
    if (!state->writer || state->unsaved.empty()) return;
    Database& database = state->writer->database;
    try {
        state->writer->Write(state->unsaved, state->values);
        state->unsaved.clear();
        database.SetPatience(PatienceMilliseconds);
    } catch (const DatabaseError& error) {
        database.RollBack();
        // A copy of the game that is frozen with the lock held must not stall every save of this one.
        database.SetPatience(0);
        state->WarnOnce(error);
    }
}
