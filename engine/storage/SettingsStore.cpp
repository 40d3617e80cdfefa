#include "engine/storage/SettingsStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <thread>

#include "engine/base/Log.h"
#include "engine/storage/PrivateFiles.h"
#include "engine/storage/SettingsTable.h"
#include "engine/storage/StoreState.h"
#include "engine/storage/WriteAheadLog.h"

using namespace StoredSettings;

namespace {

constexpr auto OpenPatience = std::chrono::milliseconds(3000);

// The damage still to be told of, in the words that the file keeps it in.
constexpr const char* Harmed = "damaged";
constexpr const char* NothingLeft = "nothing read";
constexpr const char* FellBehind = "fell behind";

}  // namespace

Values SettingsStore::State::Open(std::chrono::milliseconds patience) {
    // When two copies of the game both switch a new file to WAL, SQLite turns one away without waiting.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (true) {
        try {
            const bool logDamaged = !writer && !damaged && (LogIsDamaged(file) || LogFallsShort(file));
            auto opened = std::make_unique<Writer>(file);
            Values read = ReadAll(opened->database);
            untoldInFile = opened->Untold();
            writer = std::move(opened);
            if (untoldInFile && !damaged) Remember(*untoldInFile);
            if (logDamaged) {
                Log::Warning("{}-wal is damaged or cut short: the saves since the game last closed properly are lost",
                             file);
                damaged = harmed = true;
            }
            return read;
        } catch (const DatabaseError& error) {
            if (error.kind != DatabaseError::Kind::Busy || std::chrono::steady_clock::now() > deadline) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
}

void SettingsStore::State::Reopen() {
    PrivateFiles::MakeFolders(std::filesystem::path(file).parent_path());
    for (auto& [key, value] : OpenOrStartFresh(std::chrono::milliseconds(0))) {
        // Rows carried over from a damaged file are marked unsaved before memory has them.
        if (!unsaved.contains(key) || !values.contains(key)) values.insert_or_assign(key, std::move(value));
    }
    for (const auto& [key, value] : values) unsaved.insert(key);
}

std::string SettingsStore::State::DamageToTell() const {
    return nothingRead ? NothingLeft : harmed ? Harmed : FellBehind;
}

void SettingsStore::State::Remember(const std::string& untold) {
    damaged = true;
    harmed = untold != FellBehind;
    nothingRead = untold == NothingLeft;
    Log::Warning("{} {} at an earlier start, which ended before the player was told; they are told now", file,
                 harmed ? "was damaged" : "held less than its copy");
}

bool SettingsStore::State::Displaced() const {
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0) return errno == ENOENT;
    return FileIdentity{status.st_dev, status.st_ino} != writer->opened;
}

void SettingsStore::State::TakeFileNowThere() {
    const bool deleted = !FileIdentity::Of(file);
    if (deleted) {
        Log::Warning("{} was deleted while the game ran; it is written again", file);
    } else {
        Log::Warning("{} was replaced while the game ran; what the game holds is saved into the file now there", file);
    }
    const std::pair<std::string, std::optional<FileIdentity>> sides[] = {{file + "-wal", writer->log},
                                                                         {file + "-shm", writer->index}};
    // SQLite neither takes in nor removes the log of a file that moved, so the old file's log and index are removed
    // once it has let them go; a log and index that came with the new file stay.
    writer.reset();
    for (const auto& [side, identity] : sides) {
        std::error_code ignored;
        if (identity && FileIdentity::Of(side) == identity) std::filesystem::remove(side, ignored);
    }
    // Also should the new file not open now: each later save tries again, and memory wins there too.
    for (const auto& [key, value] : values) unsaved.insert(key);
    PrivateFiles::MakeFolders(std::filesystem::path(file).parent_path());
    // The copy holds nothing that memory lacks, as it was kept from memory in this run or from what it read.
    for (auto& [key, value] : OpenOrStartFresh(std::chrono::milliseconds(0), false)) {
        values.try_emplace(key, std::move(value));
    }
}

void SettingsStore::State::Fail(const DatabaseError& error) {
    if (!warned) Log::Warning("Progress cannot be saved in {}: {}", file, error.what());
    warned = true;
    failing = true;
}

SettingsStore::SettingsStore(const std::filesystem::path& folder) : state(std::make_unique<State>()) {
    PrivateFiles::MakeFolders(folder);
    state->file = folder / "settings.db";
    try {
        state->values = state->OpenOrStartFresh(OpenPatience);
        // Until the player has been told, the file keeps what was found, for a start that ends before its first frame.
        if (state->damaged && state->untoldInFile != state->DamageToTell()) state->untoldChange = state->DamageToTell();
        // Rows carried over from a damaged file.
        if (!state->unsaved.empty() || state->untoldChange) Save();
    } catch (const DatabaseError& error) {
        state->Fail(error);
        if (state->carried) {
            state->values = std::move(*state->carried);
        } else {
            state->values = State::ReadWithoutWriting(state->Copy());
            Merge(state->values, State::ReadWithoutWriting(state->file));
        }
        // Reading without writing leaves out the log, such as after a kill on a disk that is now read-only.
        state->missedNewer = LogIsAhead(state->file);
        if (state->missedNewer)
            Log::Warning("{}-wal holds saves that cannot be read while the file cannot be written", state->file);
    }
}

SettingsStore::~SettingsStore() {
    Save();
    if (state->writer && !state->failing) state->KeepCopy();
}

bool SettingsStore::HasKey(const std::string& key) const { return state->values.contains(key); }

void SettingsStore::FollowProgressRule(ProgressRule rule) { StoredSettings::FollowProgressRule(rule); }

int SettingsStore::GetInt(const std::string& key, int fallback) const {
    const auto found = state->values.find(key);
    const auto number = found == state->values.end() ? std::nullopt : Number(found->second);
    return number.value_or(fallback);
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

bool SettingsStore::WasDamaged() const { return state->damaged; }

bool SettingsStore::NothingRead() const { return state->nothingRead; }
bool SettingsStore::OnlyFellBehind() const { return state->damaged && !state->harmed; }

bool SettingsStore::MissedNewer() const { return state->missedNewer; }

void SettingsStore::Checkpoint() {
    Save();
    if (!state->writer || state->failing) return;
    try {
        state->writer->Checkpoint();
    } catch (const DatabaseError& error) {
        // The saves stay in the log, to be brought in later.
        Log::Debug("{} could not take in its write-ahead log: {}", state->file, error.what());
    }
}

void SettingsStore::ToldOfDamage() {
    if (!state->untoldInFile && !state->untoldChange) return;
    state->untoldChange = "";
    Save();
}

void SettingsStore::Save() {
    // The folder may have been moved or deleted, and another game may hold the one now at its path.
    if (const std::string refusal = saveCheck ? saveCheck() : ""; !refusal.empty())
        return state->Fail(DatabaseError(DatabaseError::Kind::Unavailable, refusal));
    try {
        // A store deleted or replaced while the game runs would take every later save with it.
        if (state->writer && state->Displaced()) state->TakeFileNowThere();
        if (!state->writer) state->Reopen();
    } catch (const DatabaseError& error) {
        state->writer.reset();
        return state->Fail(error);
    }
    if (state->unsaved.empty() && !state->untoldChange) return;
    Database& database = state->writer->database;
    try {
        state->writer->Write(state->unsaved, state->values, state->untoldChange);
        state->unsaved.clear();
        state->writer->log = FileIdentity::Of(state->file + "-wal");
        state->writer->index = FileIdentity::Of(state->file + "-shm");
        if (state->untoldChange) {
            state->untoldInFile = state->untoldChange->empty() ? std::nullopt : state->untoldChange;
            state->untoldChange.reset();
        }
        state->failing = false;
        database.SetPatience(PatienceMilliseconds);
    } catch (const DatabaseError& error) {
        database.RollBack();
        state->Fail(error);
        if (error.kind != DatabaseError::Kind::Busy) {
            // The connection may be stuck in a state that cannot write, such as a file opened for reading only.
            state->writer.reset();
            return;
        }
        // A copy of the game that is frozen with the lock held must not stall every save of this one.
        database.SetPatience(0);
        return;
    }
    // A copy from early in the run, for a run that never reaches its quit.
    if (!state->copied) state->KeepCopy();
}
