#include "engine/storage/SettingsStore.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <thread>
#include <variant>

#include "engine/base/Log.h"
#include "engine/base/RegularFile.h"
#include "engine/storage/Database.h"
#include "engine/storage/PrivateFiles.h"

namespace {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value>;

SettingsStore::ProgressRule progressRule = nullptr;

/// The player's progress, as the game names it: a save never lowers it, whoever wrote the file last, and a damaged
/// file and its copy give the better of the two.
bool IsProgress(const std::string& key) { return progressRule && progressRule(key); }

int Bounded(std::int64_t number) {
    return static_cast<int>(std::clamp<std::int64_t>(number, -SettingsStore::Largest, SettingsStore::Largest));
}

/// The whole number that a value holds, also as text, as other tools and older versions may have left it.
std::optional<int> Number(const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return Bounded(*number);
    std::string_view text = std::get<std::string>(value);
    const auto space = text.find_first_not_of(" \t\n\r");
    if (space == std::string_view::npos) return std::nullopt;
    text = text.substr(space, text.find_last_not_of(" \t\n\r") - space + 1);
    if (text.starts_with('+')) text.remove_prefix(1);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (end != text.data() + text.size() || error == std::errc::invalid_argument) return std::nullopt;
    if (error == std::errc::result_out_of_range)
        return text.starts_with('-') ? -SettingsStore::Largest : SettingsStore::Largest;
    return Bounded(number);
}

bool Yes(const Value& value) {
    const std::string* text = std::get_if<std::string>(&value);
    return text && sqlite3_stricmp(text->c_str(), "True") == 0;
}

/// Whether `stored` is further on than `held`, for a key that only grows. A number is further on than a text that is
/// neither a number nor "True", which only damage leaves.
bool Further(const Value& stored, const Value& held) {
    const auto storedNumber = Number(stored);
    const auto heldNumber = Number(held);
    if (storedNumber && heldNumber) return *storedNumber > *heldNumber;
    if (Yes(stored)) return !Yes(held);
    return storedNumber && !Yes(held);
}

/// A whole number, "True" or "False", or another text: damage that turns a value from one into another shows.
int KindOf(const Value& value) {
    if (Number(value)) return 0;
    const std::string* text = std::get_if<std::string>(&value);
    return Yes(value) || sqlite3_stricmp(text->c_str(), "False") == 0 ? 1 : 2;
}

/// `newer` over `older`, but for progress the further of the two. For the rest, a value of `newer` that may be
/// garbled, by standing among `unsure` or by being of another kind than `older`'s, leaves `older`'s.
void Merge(Values& older, const Values& newer, const std::set<std::string>& unsure = {}) {
    for (const auto& [key, value] : newer) {
        const auto found = older.find(key);
        if (found == older.end()) {
            older.emplace(key, value);
        } else if (IsProgress(key) ? !Further(found->second, value)
                                   : !unsure.contains(key) && KindOf(found->second) == KindOf(value)) {
            found->second = value;
        }
    }
}

constexpr int PatienceMilliseconds = 500;
constexpr auto OpenPatience = std::chrono::milliseconds(3000);

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

/// Integers within the bounds that the game counts in, reals as the whole number towards zero, the rest as text.
Value ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return Bounded(sqlite3_column_int64(row, column));
        case SQLITE_FLOAT:
            return Bounded(static_cast<std::int64_t>(std::clamp(
                sqlite3_column_double(row, column), -2.0 * SettingsStore::Largest, 2.0 * SettingsStore::Largest)));
        default:
            return ColumnText(row, column);
    }
}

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

/// Adds the rows in the order of their keys, or the reverse, and the key of the last one to `last`. True if it
/// reached the end; a damaged page stops it, keeping what came before.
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

constexpr const char* Forward = "SELECT key, value FROM settings ORDER BY key";
constexpr const char* Backward = "SELECT key, value FROM settings ORDER BY key DESC";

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
            // Otherwise a file shorter than its header says is not read at all.
            database.Execute("PRAGMA writable_schema = ON");
            // A damaged page ends a walk through the keys; walking the other way finds those beyond it.
            complete = ReadRows(database, Forward, values, lostAfter);
            if (!complete) ReadRows(database, Backward, values, lostBefore);
        } catch (const DatabaseError&) {
            // Not even its first page can be read.
        }
    }

    /// The rows beside the damage, whose values may be damaged themselves.
    std::set<std::string> Unsure() const {
        std::set<std::string> unsure;
        for (const auto& key : {lostAfter, lostBefore}) {
            if (key && !complete) unsure.insert(*key);
        }
        return unsure;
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

std::uint32_t Word(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

/// The running sums of a write-ahead log, over pairs of words read in the order that its magic number names.
struct LogSums {
    bool bigEndian = true;
    std::uint32_t first = 0, second = 0;

    void Add(const unsigned char* bytes, std::size_t size) {
        for (std::size_t at = 0; at + 8 <= size; at += 8) {
            const auto read = [&](std::size_t offset) {
                const std::uint32_t value = Word(bytes + at + offset);
                return bigEndian ? value : __builtin_bswap32(value);
            };
            first += read(0) + second;
            second += read(4) + first;
        }
    }
};

/// The store or a file beside it, to be read: never through a link, and never waiting on a fifo. One that is not a
/// regular file reads as empty; it is set aside when the store opens.
std::ifstream ReadSafely(const std::string& path) {
    const RegularFile opened(path, RegularFile::Links::Refuse);
    return opened.IsOpen() ? std::ifstream(opened.Reopenable(), std::ios::binary) : std::ifstream();
}

/// True if the write-ahead log holds saves that SQLite will drop as damaged: it reads a log only up to its first bad
/// frame, and says nothing of those beyond.
bool LogIsDamaged(const std::string& file) {
    // Not through a link, and never waiting on a fifo: one that is not a regular file is set aside when the file opens.
    std::ifstream log = ReadSafely(file + "-wal");
    std::array<unsigned char, 32> header{};
    if (!log.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
    const std::uint32_t magic = Word(header.data());
    if (magic != 0x377f0682 && magic != 0x377f0683) return true;
    LogSums sums{.bigEndian = magic == 0x377f0683};
    sums.Add(header.data(), 24);
    if (sums.first != Word(&header[24]) || sums.second != Word(&header[28])) return true;
    const std::uint32_t pageSize = Word(&header[8]);
    if (pageSize < 512 || pageSize > 65536) return true;
    std::vector<unsigned char> frame(24 + pageSize);
    bool bad = false;
    while (log.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size()))) {
        // A frame of an earlier log, left behind when the log started again, ends this one.
        if (Word(&frame[8]) != Word(&header[16]) || Word(&frame[12]) != Word(&header[20])) return false;
        // A kill between writing a frame's header and its page spoils only the last frame; one further on is damage.
        if (bad) return true;
        sums.Add(frame.data(), 8);
        sums.Add(frame.data() + 24, pageSize);
        bad = sums.first != Word(&frame[16]) || sums.second != Word(&frame[20]);
    }
    return false;
}

/// The sound frames at the start of a write-ahead log: those of this log whose sums hold.
struct LogFrames {
    struct Frame {
        std::uint32_t page;
        bool commits;
        std::streamoff at;  ///< Where its page lies in the log.
    };

    std::uint32_t pageSize = 0;
    std::array<unsigned char, 8> salts{};
    std::vector<Frame> frames;

    /// None if the log has no sound header.
    static std::optional<LogFrames> Read(std::ifstream& log) {
        std::array<unsigned char, 32> header{};
        if (!log.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
        const std::uint32_t magic = Word(header.data());
        LogFrames read;
        read.pageSize = Word(&header[8]);
        if ((magic != 0x377f0682 && magic != 0x377f0683) || read.pageSize < 512 || read.pageSize > 65536) {
            return std::nullopt;
        }
        LogSums sums{.bigEndian = magic == 0x377f0683};
        sums.Add(header.data(), 24);
        if (sums.first != Word(&header[24]) || sums.second != Word(&header[28])) return std::nullopt;
        std::copy_n(&header[16], 8, read.salts.begin());
        std::vector<unsigned char> frame(24 + read.pageSize);
        for (std::streamoff at = 32;
             log.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size()));
             at += static_cast<std::streamoff>(frame.size())) {
            if (!std::equal(read.salts.begin(), read.salts.end(), &frame[8])) break;
            sums.Add(frame.data(), 8);
            sums.Add(frame.data() + 24, read.pageSize);
            if (sums.first != Word(&frame[16]) || sums.second != Word(&frame[20])) break;
            read.frames.push_back({Word(frame.data()), Word(&frame[4]) != 0, at + 24});
        }
        log.clear();
        return read;
    }
};

/// True if the write-ahead log holds committed pages that differ from the file's own: saves that a reader of the
/// file alone misses.
bool LogIsAhead(const std::string& file) {
    const std::string logFile = file + "-wal";
    if (PrivateFiles::IsOdd(logFile) || PrivateFiles::IsOdd(file)) return false;
    std::ifstream log = ReadSafely(logFile);
    const auto read = LogFrames::Read(log);
    if (!read) return false;
    // Where the last committed form of each page lies in the log.
    std::map<std::uint32_t, std::streamoff> committed, pending;
    for (const auto& frame : read->frames) {
        pending[frame.page] = frame.at;
        if (!frame.commits) continue;
        for (const auto& [page, place] : pending) committed[page] = place;
        pending.clear();
    }
    std::ifstream main = ReadSafely(file);
    std::vector<unsigned char> logged(read->pageSize), held(read->pageSize);
    const auto fill = [&](std::ifstream& from, std::vector<unsigned char>& into) {
        const bool whole = static_cast<bool>(from.read(reinterpret_cast<char*>(into.data()), read->pageSize));
        from.clear();
        return whole;
    };
    for (const auto& [page, place] : committed) {
        log.seekg(place);
        main.seekg(static_cast<std::streamoff>(page - 1) * read->pageSize);
        if (!fill(log, logged)) return false;
        if (!fill(main, held) || logged != held) return true;
    }
    return false;
}

/// True if the log holds fewer sound frames than the index beside it counts, beyond those already in the file: saves
/// deleted, cut off or damaged with the log. A kill leaves the index behind the log, never ahead of it.
bool LogFallsShort(const std::string& file) {
    const std::string index = file + "-shm";
    const std::string logFile = file + "-wal";
    if (PrivateFiles::IsOdd(index) || PrivateFiles::IsOdd(logFile)) return false;
    // Two copies of the index's header, in this machine's byte order, then the count of frames in the file.
    std::array<unsigned char, 100> head{};
    std::ifstream shm = ReadSafely(index);
    if (!shm.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    const auto native = [&](std::size_t at) {
        std::uint32_t value = 0;
        std::memcpy(&value, &head[at], sizeof value);
        return value;
    };
    constexpr std::uint32_t version = 3007000;
    if (native(0) != version || head[12] == 0 || !std::equal(&head[0], &head[48], &head[48])) return false;
    const std::uint32_t counted = native(16);
    if (counted <= native(96)) return false;
    std::ifstream log = ReadSafely(logFile);
    const auto read = LogFrames::Read(log);
    return !read || !std::equal(read->salts.begin(), read->salts.end(), &head[32]) || read->frames.size() < counted;
}

/// The settings file, open for saving.
struct Writer {
    explicit Writer(const std::string& file) : database(Open(file)) {}

    static Database Open(const std::string& file) {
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
        database.Execute(
            "PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL;"
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
            "PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 16; PRAGMA journal_size_limit = 65536");
        return database;
    }

    /// A launch that could not write the file left side files it may not write either, which would stop every later
    /// save once the file is writable again.
    static void MendSideFiles(const std::string& file) {
        struct stat status {};
        if (lstat(file.c_str(), &status) != 0 || access(file.c_str(), W_OK) != 0) return;
        for (const char* side : {"-wal", "-shm"}) {
            const std::string sideFile = file + side;
            struct stat sideStatus {};
            if (lstat(sideFile.c_str(), &sideStatus) == 0 && S_ISREG(sideStatus.st_mode) &&
                access(sideFile.c_str(), W_OK) != 0) {
                chmod(sideFile.c_str(), status.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO));
            }
        }
    }

    /// A side file, the copy, or the new file for a damaged one, that is not a regular file would stop every launch
    /// from saving, from keeping a copy or from mending the damage, and SQLite would say so every time without
    /// mending it. They are the folder's own, so they are set aside.
    static void SetAsideOddFiles(const std::string& file) {
        for (const char* side : {"-wal", "-shm", "-journal", ".backup", ".backup-new", ".new", ".new-part"}) {
            const std::string sideFile = file + side;
            if (!PrivateFiles::IsOdd(sideFile)) continue;
            if (const auto aside = PrivateFiles::SetAside(sideFile)) {
                Log::Warning("{} is not a regular file; it is kept as {}", sideFile, *aside);
            } else if (static std::set<std::string> told; told.insert(sideFile).second) {
                // Each save tries again.
                Log::Warning("{} is not a regular file, and cannot be set aside", sideFile);
            }
        }
    }

    /// Progress that the file holds further on than memory is kept, and memory catches up with it.
    void Write(const std::set<std::string>& keys, Values& values) {
        database.Step(begin);
        for (const std::string& key : keys) {
            Value& value = values.at(key);
            if (IsProgress(key) && Stored(key, value)) continue;
            BindText(put.get(), 1, key);
            BindValue(put.get(), 2, value);
            database.Step(put);
        }
        database.Step(commit);
    }

    /// True if the file holds the key further on than `value`, which then takes the stored value.
    bool Stored(const std::string& key, Value& value) {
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

    Database database;
    Database::Statement begin = database.Prepare("BEGIN IMMEDIATE");
    Database::Statement put = database.Prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
    Database::Statement commit = database.Prepare("COMMIT");
    Database::Statement get = database.Prepare("SELECT value FROM settings WHERE key = ?");
};

}  // namespace

struct SettingsStore::State {
    std::string file;
    Values values;
    std::set<std::string> unsaved;
    std::unique_ptr<Writer> writer;
    bool warned = false;
    bool failing = false;
    bool damaged = false;
    /// Damage of the file or its log itself, rather than a whole file that held less than its copy.
    bool harmed = false;
    bool nothingRead = false;
    bool missedNewer = false;
    bool copied = false;
    /// What a damaged file and the copy gave, for a start that could not make a new file of it.
    std::optional<Values> carried;
    bool toldOfDamage = false;

    /// Opens the file for saving and returns what it holds.
    Values Open(std::chrono::milliseconds patience) {
        // When two copies of the game both switch a new file to WAL, SQLite turns one away without waiting.
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (true) {
            try {
                const bool logDamaged = !writer && !damaged && (LogIsDamaged(file) || LogFallsShort(file));
                auto opened = std::make_unique<Writer>(file);
                Values read = ReadAll(opened->database);
                writer = std::move(opened);
                if (logDamaged) {
                    Log::Warning(
                        "{}-wal is damaged or cut short: the saves since the game last closed properly are lost", file);
                    damaged = harmed = true;
                }
                return read;
            } catch (const DatabaseError& error) {
                if (error.kind != DatabaseError::Kind::Busy || std::chrono::steady_clock::now() > deadline) throw;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
    }

    /// Opens the file; one that is damaged, or is no file at all, is set aside, and every row that it or the copy of
    /// the last good file still gives goes into a new one.
    Values OpenOrStartFresh(std::chrono::milliseconds patience) {
        FinishFresh();
        std::string damage = "it is not a regular file";
        try {
            if (!PrivateFiles::IsOdd(file)) return TakeFromCopy(Open(patience));
        } catch (const DatabaseError& error) {
            if (error.kind != DatabaseError::Kind::Damaged) throw;
            damage = error.what();
        }
        const Salvage salvage(file, Database::Access::ReadWrite);
        Values kept = ReadWithoutWriting(Copy());
        const std::size_t fromCopy = kept.size();
        Merge(kept, salvage.values, salvage.Unsure());
        carried = kept;
        damaged = harmed = true;
        nothingRead = kept.empty();
        try {
            MakeFresh(kept);
        } catch (const DatabaseError&) {
            if (!toldOfDamage) {
                Log::Warning(
                    "{} is damaged ({}) and no new file can be made: it stays as it is, and what could be read of "
                    "it is kept in memory: {}; the copy of the last good file gave {} settings",
                    file, damage, salvage.Lost(), fromCopy);
            }
            toldOfDamage = true;
            throw;
        }
        const auto aside = SetAside();
        std::error_code error;
        if (aside) std::filesystem::rename(Fresh(), file, error);
        if (!aside || error) {
            std::filesystem::remove(Fresh(), error);
            throw DatabaseError(DatabaseError::Kind::Damaged, damage);
        }
        Log::Warning(
            "{0} is damaged ({1}); it is kept as {2}, and what could be read of it is carried into a new {0}: {3}; "
            "the copy of the last good file gave {4} settings",
            file, damage, *aside, salvage.Lost(), fromCopy);
        Open(patience);
        for (const auto& [key, value] : kept) unsaved.insert(key);
        return kept;
    }

    /// A file that was deleted, emptied or lost saves with its write-ahead log holds less than the copy: it takes
    /// what it lacks, for progress the further of the two, and for the rest the copy's where the file's changed its
    /// kind, as damage that SQLite's checks pass leaves it. Such rows are saved before the copy is kept again.
    Values TakeFromCopy(Values read) {
        int missing = 0, behind = 0, garbled = 0;
        for (auto& [key, value] : ReadWithoutWriting(Copy())) {
            const auto found = read.find(key);
            if (found == read.end()) {
                ++missing;
            } else if (IsProgress(key) ? Further(value, found->second) : KindOf(value) != KindOf(found->second)) {
                ++(IsProgress(key) ? behind : garbled);
            } else {
                continue;
            }
            unsaved.insert(key);
            read.insert_or_assign(key, std::move(value));
        }
        if (missing + behind + garbled == 0) return read;
        Log::Warning(
            "{} held less than its copy {}: {} settings missing, {} of progress behind and {} of another kind are "
            "taken from it",
            file, Copy(), missing, behind, garbled);
        damaged = true;
        return read;
    }

    /// After a start that could not open the file for saving, each save tries again, and then writes everything.
    /// What changed in memory meanwhile wins, but for progress; for the rest the file may know better, as what was
    /// read without writing missed the saves still in its write-ahead log.
    void Reopen() {
        PrivateFiles::MakeFolders(std::filesystem::path(file).parent_path());
        for (auto& [key, value] : OpenOrStartFresh(std::chrono::milliseconds(0))) {
            // Rows carried over from a damaged file are marked unsaved before memory has them.
            if (!unsaved.contains(key) || !values.contains(key)) values.insert_or_assign(key, std::move(value));
        }
        for (const auto& [key, value] : values) unsaved.insert(key);
    }

    std::string Copy() const { return file + ".backup"; }

    /// Keeps a copy of the file as it stands, written whole before it takes the place of the last.
    void KeepCopy() {
        const std::string fresh = Copy() + "-new";
        std::error_code ignored;
        std::filesystem::remove(fresh, ignored);
        try {
            writer->database.CopyTo(fresh);
            std::filesystem::rename(fresh, Copy(), ignored);
            copied = true;
        } catch (const DatabaseError& error) {
            Log::Debug("No copy of {} was kept: {}", file, error.what());
        }
        std::filesystem::remove(fresh, ignored);
    }

    std::string Fresh() const { return file + ".new"; }

    /// Makes the new file for a damaged one whole under another name: until it takes the damaged file's place, a kill
    /// or a full disk leaves the damaged file where it was, to be read again.
    void MakeFresh(const Values& rows) const {
        const std::string part = Fresh() + "-part";
        const auto remove = [&] {
            std::error_code ignored;
            for (const char* side : {"", "-journal"}) std::filesystem::remove(part + side, ignored);
        };
        remove();
        PrivateFiles::MakeFile(part);
        try {
            Database database(part, Database::Access::ReadWrite);
            database.Execute("CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID; BEGIN");
            const auto put = database.Prepare("INSERT INTO settings (key, value) VALUES (?, ?)");
            for (const auto& [key, value] : rows) {
                BindText(put.get(), 1, key);
                BindValue(put.get(), 2, value);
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

    /// A start killed between making the new file for a damaged one and putting it in its place left it beside.
    void FinishFresh() {
        std::error_code error;
        if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(Fresh(), error))) return;
        struct stat status {};
        if (lstat(file.c_str(), &status) == 0) {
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

    /// The name it was set aside as, or none if it could not be; an earlier damaged file keeps its own name.
    std::optional<std::string> SetAside() const {
        std::string aside = file + ".damaged";
        for (int n = 2; access(aside.c_str(), F_OK) == 0 || access((aside + "-wal").c_str(), F_OK) == 0; ++n) {
            aside = fmt::format("{}.damaged.{}", file, n);
        }
        std::error_code error;
        std::filesystem::rename(file + "-wal", aside + "-wal", error);
        std::filesystem::remove(file + "-shm", error);
        std::filesystem::rename(file, aside, error);
        return error ? std::nullopt : std::optional(aside);
    }

    static Values ReadWithoutWriting(const std::string& file) {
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
    PrivateFiles::MakeFolders(folder);
    state->file = folder / "settings.db";
    try {
        state->values = state->OpenOrStartFresh(OpenPatience);
        // Rows carried over from a damaged file.
        if (!state->unsaved.empty()) Save();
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

void SettingsStore::FollowProgressRule(ProgressRule rule) { progressRule = rule; }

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

void SettingsStore::Save() {
    if (const std::string refusal = saveCheck ? saveCheck() : ""; !refusal.empty())
        return state->Fail(DatabaseError(DatabaseError::Kind::Unavailable, refusal));
    // A store deleted while the game runs would take every later save with it: it is made again with all of them.
    struct stat status {};
    if (state->writer && lstat(state->file.c_str(), &status) != 0 && errno == ENOENT) {
        Log::Warning("{} was deleted while the game ran; it is written again", state->file);
        state->writer.reset();
    }
    try {
        if (!state->writer) state->Reopen();
    } catch (const DatabaseError& error) {
        state->writer.reset();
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
