#include "engine/storage/SettingsStore.h"

#include <gmock/gmock.h>
#include <grp.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "engine/base/Log.h"
#include "engine/storage/Database.h"

namespace {

namespace fs = std::filesystem;

/// While it lives, no file can be written.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class SettingsStoreTest : public testing::Test {
protected:
    SettingsStoreTest() {
        Log::Divert([this](Log::Level, std::string_view message) {
            ++warnings;
            messages.emplace_back(message);
        });
    }
    ~SettingsStoreTest() override {
        Log::Divert({});
        fs::remove_all(folder);
    }

    void SaveMany(const std::string& prefix) {
        SettingsStore store(folder);
        for (int i = 0; i < Many; ++i) {
            store.SetInt(prefix + std::to_string(i), i);
            store.Save();
        }
    }

    static pid_t InAnotherProcess(const std::function<void()>& work) {
        const pid_t child = fork();
        if (child != 0) return child;
        work();
        _exit(0);
    }

    /// Runs `work` in a child process as an ordinary account, which file permissions bind, and returns what it
    /// reports: empty if all went well.
    std::string AsOrdinaryAccount(const std::function<std::string()>& work) const {
        constexpr uid_t nobody = 65534;
        fs::create_directories(folder);
        const fs::path report = folder.string() + ".report";
        const pid_t child = fork();
        if (child == 0) {
            if (geteuid() == 0 && (chown(folder.c_str(), nobody, nobody) != 0 || setgroups(0, nullptr) != 0 ||
                                   setgid(nobody) != 0 || setuid(nobody) != 0)) {
                _exit(2);
            }
            std::ofstream(report) << work();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        std::string said;
        std::getline(std::ifstream(report), said);
        fs::remove(report);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? said : fmt::format("the child ended with {}", status);
    }

    /// Runs `work` in a child process and says whether it ended by itself within ten seconds.
    static bool EndsSoon(const std::function<void()>& work) {
        const pid_t child = fork();
        if (child == 0) {
            alarm(10);
            work();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    static constexpr int Many = 750;
    const fs::path folder = fs::temp_directory_path() / fmt::format("sideways settings?{}", getpid());
    const fs::path file = folder / "settings.db";
    int warnings = 0;
    std::vector<std::string> messages;
};

TEST_F(SettingsStoreTest, ValuesKeepTheirTypesAcrossARestart) {
    const std::string awkward = "'); DROP TABLE settings; -- 谜";
    {
        SettingsStore store(folder);
        store.SetInt("number", -7);
        store.SetString("digits", "12");
        store.SetString(awkward, awkward);
        store.SetBool("yes", true);
        store.SetString("shouted", "TRUE");
        store.SetString("malformed", "Truest");
    }
    const SettingsStore store(folder);
    EXPECT_EQ(store.GetInt("number"), -7);
    EXPECT_EQ(store.GetString("number"), "");
    EXPECT_EQ(store.GetInt("digits", 5), 12) << "as another tool may have left it";
    EXPECT_EQ(store.GetString("digits"), "12");
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_TRUE(store.GetBool("yes"));
    EXPECT_TRUE(store.GetBool("shouted"));
    EXPECT_FALSE(store.GetBool("malformed"));
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(warnings, 0);
}

TEST_F(SettingsStoreTest, ADamagedFileIsSetAsideAndWhatStillReadsIsCarriedOver) {
    const struct {
        const char* name;
        std::function<void()> damage;
        int fewestCarried;
    } damages[] = {
        {"truncated", [&] { fs::resize_file(file, fs::file_size(file) / 2); }, 0},
        {"last page cut off", [&] { fs::resize_file(file, fs::file_size(file) - 4096); }, 0},
        {"garbage", [&] { std::ofstream(file) << std::string(5000, 'x'); }, 0},
        {"header", [&] { std::fstream(file).seekp(0) << std::string(100, 'x'); }, 0},
        {"one bad page", [&] { std::fstream(file).seekp(3 * 4096) << std::string(4096, 'x'); }, Many / 2},
    };
    for (const auto& [name, damage, fewestCarried] : damages) {
        for (const bool copyKept : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", name, copyKept ? "with the copy" : "without it"));
            fs::remove_all(folder);
            SaveMany("old");
            if (!copyKept) fs::remove(folder / "settings.db.backup");
            damage();
            messages.clear();
            bool nothingRead = false;
            {
                SettingsStore opened(folder);
                opened.SetInt("new", 1);
                nothingRead = opened.NothingRead();
            }

            const SettingsStore store(folder);
            int carried = 0;
            for (int i = 0; i < Many; ++i) carried += store.HasKey("old" + std::to_string(i)) ? 1 : 0;
            EXPECT_EQ(nothingRead, carried == 0);
            EXPECT_GE(carried, copyKept ? Many : fewestCarried);
            EXPECT_TRUE(store.HasKey("new"));
            EXPECT_TRUE(fs::exists(folder / "settings.db.damaged"));
            EXPECT_FALSE(store.WasDamaged()) << "the new file is sound";
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_THAT(messages[0], testing::HasSubstr(fmt::format("the copy of the last good file gave {} settings",
                                                                    copyKept ? Many : 0)));
            if (!copyKept) {
                EXPECT_THAT(messages[0], testing::HasSubstr(carried == 0 ? "none of its settings could be read"
                                                                         : "settings were read; lost are those"));
            }
        }
    }
}

TEST_F(SettingsStoreTest, TheKeysBesideTheDamageAreLoggedWithTheirOddBytesEscaped) {
    SaveMany("\x1b]0;owned\x07\xff\\");
    std::fstream(file).seekp(3 * 4096) << std::string(4096, 'x');
    messages.clear();
    const SettingsStore store(folder);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0], testing::HasSubstr("lost are those whose names sort after \"\\x1b]0;owned\\x07\\xff\\\\"));
    EXPECT_TRUE(std::ranges::none_of(messages[0], [](unsigned char byte) { return byte < 0x20 || byte >= 0x7f; }))
        << testing::PrintToString(messages[0]);
}

TEST(LogTest, EscapesWhatIsNotPrintableUtf8) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"LevelNum 谜 é", "LevelNum 谜 é"},
        {"a\tb\nc\x7f", "a\\x09b\\x0ac\\x7f"},
        {"\xc2\x9b"
         "2J",
         "\\xc2\\x9b"
         "2J"},                                                   // a terminal's one-byte escape
        {"\xe4\xb8", "\\xe4\\xb8"},                               // cut short
        {"\xc0\xaf \xed\xa0\x80", "\\xc0\\xaf \\xed\\xa0\\x80"},  // overlong, surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},             // past U+10FFFF
        {"C:\\x41", "C:\\\\x41"},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(Log::Escaped(text), escaped) << testing::PrintToString(text);
}

TEST_F(SettingsStoreTest, ADamagedFileAndItsCopyGiveTheFurtherProgressAndTheNewerRest) {
    {
        SettingsStore store(folder);
        store.SetInt("HighestNum", 13);
        store.SetBool("Win12", true);
        store.SetInt("LevelNum", 4);
        for (int i = 0; i < Many; ++i) store.SetInt("old" + std::to_string(i), i);
    }
    {
        // Later saves that the copy has not seen; the file lowers progress only as damage would.
        Database database(file, Database::Access::ReadWrite);
        database.Execute(
            "UPDATE settings SET value = 2 WHERE key = 'HighestNum'; UPDATE settings SET value = 'False' WHERE key = "
            "'Win12'; UPDATE settings SET value = 1 WHERE key = 'LevelNum'; INSERT INTO settings VALUES ('Win14', "
            "'True')");
    }
    fs::resize_file(file, fs::file_size(file) - 4096);
    const SettingsStore store(folder);
    EXPECT_TRUE(store.WasDamaged());
    EXPECT_FALSE(store.OnlyFellBehind()) << "the file itself is damaged";
    EXPECT_EQ(store.GetInt("HighestNum"), 13);
    EXPECT_TRUE(store.GetBool("Win12"));
    if (store.HasKey("Win14")) {
        EXPECT_TRUE(store.GetBool("Win14"));
    }
    EXPECT_EQ(store.GetInt("LevelNum"), 1) << "the file is newer than its copy";
}

TEST_F(SettingsStoreTest, AStoreThatHoldsLessThanItsCopyTakesWhatItLacksAndIsToldOf) {
    const struct {
        const char* name;
        std::function<void()> lose;
    } losses[] = {
        {"deleted", [&] { fs::remove(file); }},
        {"cut to 0 bytes", [&] { fs::resize_file(file, 0); }},
        {"cut to 1 byte", [&] { fs::resize_file(file, 1); }},
        {"a dangling link", [&] { fs::remove(file), fs::create_symlink(folder / "gone", file); }},
        {"set aside without a new one", [&] { fs::rename(file, folder / "settings.db.damaged"); }},
        // Damage that SQLite's checks pass.
        {"progress renamed",
         [&] {
             Database(file, Database::Access::ReadWrite)
                 .Execute("UPDATE settings SET key = 'HighestNun' WHERE key = 'HighestNum'");
         }},
        {"progress garbled",
         [&] {
             Database(file, Database::Access::ReadWrite)
                 .Execute(
                     "UPDATE settings SET value = X'0d01' WHERE key = 'HighestNum';"
                     "UPDATE settings SET value = 'Trve' WHERE key = 'Win12'");
         }},
        {"a setting garbled",
         [&] {
             Database(file, Database::Access::ReadWrite)
                 .Execute("UPDATE settings SET value = X'0d01' WHERE key = 'tipsnum'");
         }},
        {"progress lowered",
         [&] {
             Database(file, Database::Access::ReadWrite)
                 .Execute(
                     "UPDATE settings SET value = 1 WHERE key = 'HighestNum';"
                     "UPDATE settings SET value = 'False' WHERE key = 'Win12'");
         }},
    };
    for (const auto& [name, lose] : losses) {
        SCOPED_TRACE(name);
        fs::remove_all(folder);
        {
            SettingsStore store(folder);
            store.SetInt("HighestNum", 13);
            store.SetBool("Win12", true);
            store.SetInt("tipsnum", 4);
        }
        lose();
        messages.clear();
        {
            SettingsStore store(folder);
            EXPECT_TRUE(store.WasDamaged());
            EXPECT_FALSE(store.NothingRead());
            EXPECT_EQ(store.GetInt("HighestNum"), 13);
            EXPECT_TRUE(store.GetBool("Win12"));
            store.SetInt("LevelNum", 2);
        }
        // A link is set aside as an odd file, and the copy fills the new store as at damage.
        EXPECT_THAT(messages, testing::Contains(testing::AnyOf(testing::HasSubstr("held less than its copy"),
                                                               testing::HasSubstr("the copy of the last good file"))));
        Database copy(file.string() + ".backup", Database::Access::ReadOnly);
        const auto row = copy.Prepare("SELECT value FROM settings WHERE key = 'HighestNum'");
        ASSERT_TRUE(copy.Step(row));
        EXPECT_EQ(sqlite3_column_int(row.get(), 0), 13) << "the copy is never lowered";

        messages.clear();
        const SettingsStore again(folder);
        EXPECT_FALSE(again.WasDamaged()) << "told once";
        EXPECT_EQ(again.GetInt("HighestNum"), 13);
        EXPECT_EQ(again.GetInt("tipsnum"), 4);
        EXPECT_EQ(again.GetInt("LevelNum"), 2);
        EXPECT_THAT(messages, testing::IsEmpty());
    }
}

TEST_F(SettingsStoreTest, SavesLostWithTheLogAreTakenFromTheCopyAndToldOfWithoutIt) {
    const fs::path log = file.string() + "-wal";
    const struct {
        const char* name;
        std::function<void()> lose;
    } losses[] = {
        {"deleted", [&] { fs::remove(log); }},
        {"truncated", [&] { fs::resize_file(log, 32 + 24 + 1000); }},
        {"first frame damaged", [&] { std::fstream(log).seekp(32 + 24 + 100) << "damage"; }},
        {"salt of the first frame", [&] { std::fstream(log).seekp(32 + 8) << "salt"; }},
    };
    for (const auto& [name, lose] : losses) {
        for (const bool copyKept : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", name, copyKept ? "with the copy" : "without it"));
            fs::remove_all(folder);
            const pid_t game = InAnotherProcess([&] {
                SettingsStore store(folder);
                // The first save keeps the copy.
                store.SetInt("HighestNum", 14);
                store.Save();
                for (int level = 15; level <= 16; ++level) {
                    store.SetInt("HighestNum", level);
                    store.Save();
                }
                raise(SIGKILL);
            });
            waitpid(game, nullptr, 0);
            ASSERT_GT(fs::file_size(log), 32 + 2 * (24 + 4096));
            if (!copyKept) fs::remove(folder / "settings.db.backup");
            lose();
            messages.clear();

            const SettingsStore store(folder);
            if (copyKept) {
                EXPECT_GE(store.GetInt("HighestNum"), 14);
            }
            EXPECT_TRUE(store.WasDamaged());
            EXPECT_FALSE(messages.empty());
        }
    }
}

TEST_F(SettingsStoreTest, StoredNumbersReadAsTheyWereLeftWithinTheGamesRange) {
    constexpr int largest = SettingsStore::Largest;
    const std::pair<const char*, int> cases[] = {
        {"'13'", 13},
        {"' 13 '", 13},
        {"'+7'", 7},
        {"'-3'", -3},
        {"13.9", 13},
        {"2147483647", largest},
        {"-2147483648", -largest},
        {"9223372036854775807", largest},
        {"'99999999999999999999999'", largest},
        {"'-99999999999999999999999'", -largest},
        {"'13x'", -1},
        {"'True'", -1},
        {"''", -1},
        {"NULL", -1},
    };
    for (const auto& [stored, read] : cases) {
        SCOPED_TRACE(stored);
        fs::remove_all(folder);
        SettingsStore(folder).Save();
        Database(file, Database::Access::ReadWrite)
            .Execute(fmt::format("INSERT INTO settings VALUES ('counter', {})", stored).c_str());
        EXPECT_EQ(SettingsStore(folder).GetInt("counter", -1), read);
    }
    SettingsStore store(folder);
    store.SetInt("counter", std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetInt("counter"), largest) << "as a script may set it";
}

TEST_F(SettingsStoreTest, ProgressStoredAsTextIsComparedAsANumber) {
    SettingsStore(folder).Save();
    Database(file, Database::Access::ReadWrite).Execute("INSERT INTO settings VALUES ('HighestNum', '13')");
    {
        SettingsStore store(folder);
        EXPECT_EQ(store.GetInt("HighestNum"), 13);
        store.SetInt("HighestNum", 9);
        store.Save();
        EXPECT_EQ(store.GetInt("HighestNum"), 13) << "memory catches up with the file";
    }
    EXPECT_EQ(SettingsStore(folder).GetInt("HighestNum"), 13);
    {
        SettingsStore store(folder);
        store.SetInt("HighestNum", 14);
    }
    EXPECT_EQ(SettingsStore(folder).GetInt("HighestNum"), 14);
}

TEST_F(SettingsStoreTest, ARowOfADamagedFileThatMayBeGarbledLeavesTheCopysValue) {
    {
        SettingsStore store(folder);
        store.SetInt("LevelNum", 4);
        store.SetBool("Sound", true);
        for (int i = 0; i < Many; ++i) store.SetInt("old" + std::to_string(i), i);
    }
    // Garbled values, then damage that SQLite finds.
    Database(file, Database::Access::ReadWrite)
        .Execute(
            "UPDATE settings SET value = 'L\x01' WHERE key = 'LevelNum'; UPDATE settings SET value = 7 WHERE key = "
            "'Sound'; UPDATE settings SET value = 5 WHERE key = 'old3'");
    fs::resize_file(file, fs::file_size(file) - 4096);
    const SettingsStore store(folder);
    ASSERT_TRUE(store.WasDamaged());
    EXPECT_EQ(store.GetInt("LevelNum"), 4);
    EXPECT_TRUE(store.GetBool("Sound"));
    EXPECT_EQ(store.GetInt("old3"), 5) << "a clean value of the file is newer than the copy's";
}

TEST_F(SettingsStoreTest, ASecondDamageKeepsTheFirstDamagedFile) {
    SaveMany("old");
    std::fstream(file).seekp(0) << "first damage";
    SettingsStore(folder).SetInt("new", 1);
    std::fstream(file).seekp(0) << "second damage";
    const SettingsStore store(folder);
    std::string first;
    std::getline(std::ifstream(folder / "settings.db.damaged"), first);
    EXPECT_TRUE(first.starts_with("first damage"));
    EXPECT_TRUE(fs::exists(folder / "settings.db.damaged.2"));
    EXPECT_TRUE(store.HasKey("new"));
    EXPECT_TRUE(store.HasKey("old0"));
}

TEST_F(SettingsStoreTest, KeysOutOfOrderCountAsDamage) {
    SaveMany("old");
    fs::remove(folder / "settings.db.backup");
    // A key that sorts first, written over one in the middle of its page, hides it from every lookup.
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    const std::string contents{std::istreambuf_iterator<char>(bytes), {}};
    const std::size_t at = contents.find("old400");
    ASSERT_NE(at, std::string::npos);
    bytes.seekp(static_cast<std::streamoff>(at)) << "aaa400";
    bytes.close();

    const SettingsStore store(folder);
    EXPECT_TRUE(fs::exists(folder / "settings.db.damaged"));
    EXPECT_TRUE(store.HasKey("old399"));
    EXPECT_TRUE(store.HasKey("old401"));
}

/// The keys that a walk through the rows reads, in either direction, before a damaged page stops it.
std::set<std::string> ReadableKeys(const fs::path& file) {
    std::set<std::string> keys;
    for (const char* order : {"", " DESC"}) {
        try {
            Database database(file, Database::Access::ReadOnly);
            const auto row =
                database.Prepare(fmt::format("SELECT key, value FROM settings ORDER BY key{}", order).c_str());
            while (database.Step(row)) {
                const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), 0));
                keys.emplace(key ? key : "", sqlite3_column_bytes(row.get(), 0));
            }
        } catch (const DatabaseError&) {
            // What came before the damage counts.
        }
    }
    return keys;
}

TEST_F(SettingsStoreTest, EightBadBytesInAPageLoseOnlyTheRowsThatCannotBeRead) {
    SaveMany("old");
    const fs::path original = folder / "original.db";
    fs::copy_file(file, original);
    const auto pages = static_cast<int>(fs::file_size(file) / 4096);
    int mended = 0;
    for (int page = 0; page < pages; ++page) {
        for (const int offset : {8, 1000, 2048, 3000, 4088}) {
            SCOPED_TRACE(fmt::format("page {}, offset {}", page + 1, offset));
            for (const char* left :
                 {"settings.db", "settings.db.damaged", "settings.db.damaged-wal", "settings.db.backup"}) {
                fs::remove(folder / left);
            }
            fs::copy_file(original, file);
            std::fstream(file).seekp(page * 4096 + offset) << "\x01\x02\x03\x04\x05\x06\x07\x08";
            const std::set<std::string> readable = ReadableKeys(file);

            const SettingsStore store(folder);
            if (!fs::exists(folder / "settings.db.damaged")) continue;
            for (const std::string& key : readable) ASSERT_TRUE(store.HasKey(key)) << testing::PrintToString(key);
            EXPECT_FALSE(store.CannotSave());
            mended += readable.size() > Many / 2 ? 1 : 0;
        }
    }
    EXPECT_GT(mended, 5) << "most damaged places keep most rows";
}

TEST_F(SettingsStoreTest, AnUnwritableFolderWarnsOnceAndWorksInMemory) {
    std::ofstream(folder) << "a file stands where the folder should be";
    SettingsStore store(folder / "inside");
    store.SetInt("level", 2);
    store.Save();
    EXPECT_EQ(store.GetInt("level"), 2);
    EXPECT_EQ(warnings, 1);
}

TEST_F(SettingsStoreTest, ProgressIsStillReadOnAFullDiskAndAllOfItSavedOnceThereIsRoom) {
    {
        SettingsStore store(folder);
        store.SetInt("level", 40);
        store.SetInt("tips", 3);
    }
    std::optional<SettingsStore> store;
    {
        const FullDisk full;
        store.emplace(folder);
        EXPECT_TRUE(store->CannotSave());
        store->SetInt("level", 41);
        store->Save();
    }
    EXPECT_EQ(store->GetInt("level"), 41);
    EXPECT_EQ(SettingsStore(folder).GetInt("level"), 40);
    store->SetInt("passed", 40);
    store->Save();
    EXPECT_FALSE(store->CannotSave());
    const SettingsStore again(folder);
    EXPECT_EQ(again.GetInt("level"), 41);
    EXPECT_EQ(again.GetInt("passed"), 40);
    EXPECT_EQ(again.GetInt("tips"), 3);
    EXPECT_EQ(warnings, 1);
}

TEST_F(SettingsStoreTest, ADamagedFileOnAFullDiskKeepsWhatOnlyItHolds) {
    // A disk of its own, which fills up while the files on it can still be read and written in place.
    fs::create_directories(folder);
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=2m,mode=0700") != 0) {
        GTEST_SKIP() << "only an account that may mount a disk can fill one: " << std::strerror(errno);
    }
    const std::unique_ptr<const char, void (*)(const char*)> mounted(folder.c_str(),
                                                                     [](const char* at) { umount2(at, MNT_DETACH); });
    // Room for the index beside the file, and for some of a new file or none.
    for (const int room : {40, 48, 56, 64}) {
        SCOPED_TRACE(fmt::format("{} KB left", room));
        for (const auto& left : fs::directory_iterator(folder)) fs::remove(left.path());
        {
            SettingsStore store(folder);
            store.SetInt("HighestNum", 13);
            for (int i = 0; i < Many; ++i) store.SetInt("old" + std::to_string(i), i);
        }
        // Saves that the copy has not seen, then damage.
        Database(file, Database::Access::ReadWrite)
            .Execute(
                "UPDATE settings SET value = 16 WHERE key = 'HighestNum'; INSERT INTO settings VALUES ('Win15', "
                "'True')");
        fs::resize_file(file, fs::file_size(file) - 4096);
        const fs::path filler = folder / "filler";
        {
            std::ofstream fill(filler, std::ios::binary);
            const std::string block(4096, 'x');
            while (fill.write(block.data(), block.size()).flush()) {
            }
        }
        fs::resize_file(filler, fs::file_size(filler) - room * 1024);
        {
            SettingsStore store(folder);
            EXPECT_TRUE(store.CannotSave());
            EXPECT_EQ(store.GetInt("HighestNum"), 16);
            EXPECT_TRUE(store.GetBool("Win15"));
            store.SetInt("LevelNum", 3);
            store.Save();
        }
        fs::remove(filler);
        const SettingsStore store(folder);
        EXPECT_EQ(store.GetInt("HighestNum"), 16);
        EXPECT_TRUE(store.GetBool("Win15"));
        EXPECT_TRUE(store.HasKey("old0"));
        EXPECT_FALSE(store.CannotSave());
    }
}

TEST_F(SettingsStoreTest, AFolderThatCouldNotBeMadeGetsEverythingAtQuitOnceItCan) {
    std::ofstream(folder) << "a file stands where the folder should be";
    {
        SettingsStore store(folder);
        store.SetInt("level", 2);
        store.Save();
        EXPECT_TRUE(store.CannotSave());
        store.SetString("Win1", "True");
        fs::remove(folder);
    }
    const SettingsStore store(folder);
    EXPECT_EQ(store.GetInt("level"), 2);
    EXPECT_EQ(store.GetString("Win1"), "True");
    EXPECT_FALSE(store.CannotSave());
    EXPECT_EQ(warnings, 1);
}

TEST_F(SettingsStoreTest, WhatAFullDiskRefusedGoesWithTheNextSave) {
    SettingsStore store(folder);
    for (const char* key : {"first", "second"}) {
        const FullDisk full;
        store.SetInt(key, 1);
        store.Save();
        EXPECT_TRUE(store.CannotSave());
    }
    EXPECT_FALSE(SettingsStore(folder).HasKey("first"));
    store.Save();
    EXPECT_FALSE(store.CannotSave());
    EXPECT_TRUE(SettingsStore(folder).HasKey("first"));
    EXPECT_TRUE(SettingsStore(folder).HasKey("second"));
    EXPECT_EQ(warnings, 1);
}

TEST_F(SettingsStoreTest, TwoCopiesStartingAtOnceBothKeepTheirKeys) {
    const pid_t other = InAnotherProcess([&] { SaveMany("theirs"); });
    SaveMany("ours");
    waitpid(other, nullptr, 0);

    const SettingsStore store(folder);
    for (int i = 0; i < Many; ++i) {
        ASSERT_EQ(store.GetInt("ours" + std::to_string(i), -1), i);
        ASSERT_EQ(store.GetInt("theirs" + std::to_string(i), -1), i);
    }
}

TEST_F(SettingsStoreTest, ACopyFrozenInASaveDoesNotHangThisOne) {
    SettingsStore store(folder);
    Database frozen(file, Database::Access::ReadWrite);
    frozen.Execute("BEGIN IMMEDIATE");
    const auto start = std::chrono::steady_clock::now();
    for (int i = 1; i <= 60; ++i) {
        store.SetInt("level", i);
        store.Save();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    frozen.RollBack();
    store.Save();
    EXPECT_EQ(SettingsStore(folder).GetInt("level"), 60);
}

TEST_F(SettingsStoreTest, AKilledGameKeepsEveryWholeSave) {
    const fs::path reached = folder / "reached";
    const pid_t game = InAnotherProcess([&] {
        SettingsStore store(folder);
        for (int i = 1;; ++i) {
            store.SetInt("level", i);
            store.SetInt("passed", i);
            store.Save();
            if (i == Many) fs::create_directory(reached);
        }
    });
    while (!fs::exists(reached)) {
        ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    const SettingsStore store(folder);
    EXPECT_GE(store.GetInt("level"), Many);
    EXPECT_EQ(store.GetInt("passed"), store.GetInt("level"));
    EXPECT_EQ(warnings, 0);
}

TEST_F(SettingsStoreTest, AKillWhileADamagedFileIsMendedLosesNothingThatItGave) {
    {
        SettingsStore store(folder);
        store.SetInt("HighestNum", 13);
        for (int i = 0; i < Many; ++i) store.SetInt("old" + std::to_string(i), i);
    }
    // Saves that the copy has not seen, then damage.
    Database(file, Database::Access::ReadWrite).Execute("UPDATE settings SET value = 16 WHERE key = 'HighestNum'");
    fs::resize_file(file, fs::file_size(file) - 4096);
    const fs::path original = folder.string() + " damaged";
    fs::copy(folder, original);
    const auto started = std::chrono::steady_clock::now();
    SettingsStore(folder).Save();
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);

    constexpr int Steps = 40;
    for (int step = 1; step <= Steps; ++step) {
        const auto delay = took * step / Steps;
        SCOPED_TRACE(fmt::format("killed after {} µs of {}", delay.count(), took.count()));
        fs::remove_all(folder);
        fs::copy(original, folder);
        const pid_t game = InAnotherProcess([&] {
            // SIGALRM ends the process as a kill would.
            const itimerval timer{{0, 0}, {0, static_cast<suseconds_t>(delay.count())}};
            setitimer(ITIMER_REAL, &timer, nullptr);
            SettingsStore store(folder);
            pause();
        });
        waitpid(game, nullptr, 0);
        EXPECT_EQ(SettingsStore(folder).GetInt("HighestNum"), 16);
    }

    // Killed between setting the damaged file aside and putting the new one in its place.
    const fs::path mended = folder / "settings.db";
    fs::copy_file(mended, original / "settings.db.new");
    fs::remove_all(folder);
    fs::rename(original, folder);
    fs::rename(file, folder / "settings.db.damaged");
    fs::remove(folder / "settings.db.backup");
    const SettingsStore store(folder);
    EXPECT_EQ(store.GetInt("HighestNum"), 16);
    EXPECT_TRUE(store.WasDamaged());
    EXPECT_FALSE(fs::exists(folder / "settings.db.new"));
}

TEST_F(SettingsStoreTest, AStoreDeletedWhileTheGameRunsIsWrittenAgainWithEverySave) {
    const pid_t game = InAnotherProcess([&] {
        SettingsStore store(folder);
        store.SetInt("HighestNum", 13);
        store.Save();
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
        store.SetInt("tipsnum", 4);
        store.Save();
        raise(SIGKILL);
    });
    waitpid(game, nullptr, 0);
    const SettingsStore store(folder);
    EXPECT_EQ(store.GetInt("HighestNum"), 13);
    EXPECT_EQ(store.GetInt("tipsnum"), 4);
}

TEST_F(SettingsStoreTest, ProgressNeverGoesBackWhoeverSavesLast) {
    SettingsStore ahead(folder);
    SettingsStore behind(folder);
    for (SettingsStore* store : {&ahead, &behind}) {
        store->SetInt("HighestNum", 1);
        store->SetBool("Win1", false);
        store->SetBool("Win5", false);
        store->Save();
    }
    ahead.SetInt("HighestNum", 6);
    ahead.SetBool("Win5", true);
    ahead.SetInt("LevelNum", 6);
    ahead.Save();
    behind.SetInt("HighestNum", 2);
    behind.SetBool("Win1", true);
    behind.SetInt("LevelNum", 2);
    behind.Save();

    const SettingsStore saved(folder);
    EXPECT_EQ(saved.GetInt("HighestNum"), 6);
    EXPECT_TRUE(saved.GetBool("Win1"));
    EXPECT_TRUE(saved.GetBool("Win5"));
    EXPECT_EQ(saved.GetInt("LevelNum"), 2) << "the rest is the last writer's";
    EXPECT_EQ(behind.GetInt("HighestNum"), 6) << "memory catches up with the file";
}

TEST_F(SettingsStoreTest, AFileThatCouldNotBeWrittenSavesAgainOnceItCan) {
    const std::string failed = AsOrdinaryAccount([&]() -> std::string {
        {
            SettingsStore store(folder);
            store.SetInt("HighestNum", 5);
            store.SetInt("LevelNum", 5);
        }
        chmod(file.c_str(), 0400);
        {
            SettingsStore store(folder);
            store.SetInt("LevelNum", 6);
            store.Save();
            if (!store.CannotSave()) return "a read-only file took a save";
            if (store.MissedNewer()) return "a file closed properly was said to hold more in its log";
            chmod(file.c_str(), 0600);
            store.SetInt("LevelNum", 7);
            store.Save();
            if (store.CannotSave()) return "the next save after the file could be written failed";
        }
        if (SettingsStore(folder).GetInt("LevelNum") != 7) return "the save in the same run did not last";
        chmod(file.c_str(), 0400);
        SettingsStore(folder).SetInt("LevelNum", 8);
        chmod(file.c_str(), 0600);
        // As a read-only launch of an earlier version left it.
        std::ofstream(file.string() + "-shm") << std::string(32768, '\0');
        chmod((file.string() + "-shm").c_str(), 0400);
        {
            SettingsStore store(folder);
            store.SetInt("LevelNum", 9);
            store.Save();
            if (store.CannotSave()) return "a launch after a read-only one cannot save";
        }
        const SettingsStore store(folder);
        if (store.GetInt("LevelNum") != 9 || store.GetInt("HighestNum") != 5) return "the saves did not last";
        return "";
    });
    EXPECT_EQ(failed, "");
}

TEST_F(SettingsStoreTest, ALaunchThatMissedTheLogNeverLowersTheProgressInIt) {
    const std::string failed = AsOrdinaryAccount([&]() -> std::string {
        const pid_t game = InAnotherProcess([&] {
            SettingsStore store(folder);
            store.SetInt("HighestNum", 9);
            store.SetBool("Win8", true);
            store.Save();
            raise(SIGKILL);
        });
        waitpid(game, nullptr, 0);
        // Neither the folder nor the file can be written: this launch reads the file without the log.
        chmod(folder.c_str(), 0500);
        chmod(file.c_str(), 0400);
        SettingsStore store(folder);
        if (!store.CannotSave()) return "the store could be written";
        if (!store.MissedNewer()) return "the saves in the log that could not be read were not told of";
        store.SetInt("HighestNum", 3);
        store.SetBool("Win8", false);
        store.SetBool("Win2", true);
        chmod(folder.c_str(), 0700);
        chmod(file.c_str(), 0600);
        store.Save();
        if (store.CannotSave()) return "the store could not be written once it could";
        const SettingsStore saved(folder);
        if (saved.GetInt("HighestNum") != 9 || !saved.GetBool("Win8")) return "progress went back";
        if (!saved.GetBool("Win2")) return "the new win was lost";
        return "";
    });
    EXPECT_EQ(failed, "");
}

TEST_F(SettingsStoreTest, ADamagedFileThatCannotBeSetAsideStillGivesWhatItsCopyHolds) {
    const std::string failed = AsOrdinaryAccount([&]() -> std::string {
        SettingsStore(folder).SetInt("HighestNum", 13);
        std::fstream(file).seekp(0) << std::string(100, 'x');
        chmod(folder.c_str(), 0500);
        SettingsStore store(folder);
        chmod(folder.c_str(), 0700);
        if (!store.CannotSave()) return "the store could be written";
        if (store.GetInt("HighestNum") != 13) return "the copy was not read";
        store.SetInt("LevelNum", 2);
        store.Save();
        if (store.CannotSave()) return "the store could not be written once it could";
        return SettingsStore(folder).GetInt("HighestNum") == 13 ? "" : "the copy was not saved";
    });
    EXPECT_EQ(failed, "");
}

TEST_F(SettingsStoreTest, ADamagedLogIsToldOf) {
    const pid_t game = InAnotherProcess([&] {
        SettingsStore store(folder);
        for (int i = 0; i < 300; ++i) store.SetInt("level" + std::to_string(i), i);
        store.Save();
        raise(SIGKILL);
    });
    waitpid(game, nullptr, 0);
    const fs::path log = file.string() + "-wal";
    ASSERT_GT(fs::file_size(log), 32 + 2 * (24 + 4096));
    std::fstream(log).seekp(32 + 24 + 100) << "damage";

    const SettingsStore store(folder);
    EXPECT_TRUE(store.WasDamaged());
    EXPECT_THAT(messages, testing::Contains(testing::HasSubstr("-wal is damaged")));
}

TEST_F(SettingsStoreTest, SomethingOtherThanAFileInTheStoresPlaceIsSetAside) {
    const struct {
        const char* name;
        std::function<void()> make;
    } odd[] = {
        {"fifo", [&] { mkfifo(file.c_str(), 0600); }},
        {"folder", [&] { fs::create_directory(file); }},
    };
    for (const auto& [name, make] : odd) {
        SCOPED_TRACE(name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        make();
        EXPECT_TRUE(EndsSoon([&] {
            SettingsStore store(folder);
            store.SetInt("level", 2);
            store.Save();
            const bool told = messages.size() == 1 && messages[0].find("not a regular file") != std::string::npos;
            if (store.CannotSave() || !store.WasDamaged() || !told) _exit(1);
        }));
        EXPECT_EQ(SettingsStore(folder).GetInt("level"), 2);
        EXPECT_TRUE(fs::exists(folder / "settings.db.damaged")) << "it is set aside";
        EXPECT_FALSE(fs::is_regular_file(folder / "settings.db.damaged"));
    }
}

TEST_F(SettingsStoreTest, SomethingOtherThanAFileBesideTheStoreIsSetAsideOnce) {
    const fs::path outside = folder.string() + " outside";
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
    } odd[] = {
        {"fifo", [](const fs::path& place) { mkfifo(place.c_str(), 0600); }},
        {"folder", [](const fs::path& place) { fs::create_directory(place); }},
        {"link", [&](const fs::path& place) { fs::create_symlink(outside, place); }},
        {"dangling link", [&](const fs::path& place) { fs::create_symlink(outside.string() + "-none", place); }},
    };
    for (const char* side : {"-wal", "-shm", "-journal", ".backup", ".new"}) {
        for (const auto& [name, make] : odd) {
            SCOPED_TRACE(fmt::format("{} as {}", name, side));
            fs::remove_all(folder);
            SettingsStore(folder).SetInt("HighestNum", 13);
            const fs::path place = file.string() + side;
            fs::remove(place);
            std::ofstream(outside) << "someone else's";
            fs::permissions(outside, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
            make(place);
            const bool ended = EndsSoon([&] {
                SettingsStore store(folder);
                store.SetInt("HighestNum", 14);
                store.Save();
                const bool told = messages.size() == 1 && messages[0].find("not a regular file") != std::string::npos;
                if (store.CannotSave() || store.GetInt("HighestNum") != 14 || !told) _exit(1);
            });
            // A fifo left in place would stop this process too.
            ASSERT_TRUE(ended);
            const fs::path aside = place.string() + ".damaged";
            EXPECT_TRUE(fs::exists(fs::symlink_status(aside)) && !fs::is_regular_file(fs::symlink_status(aside)));
            EXPECT_TRUE(!fs::exists(fs::symlink_status(place)) || fs::is_regular_file(fs::symlink_status(place)));
            std::string text;
            std::getline(std::ifstream(outside), text);
            EXPECT_EQ(text, "someone else's");
            EXPECT_EQ(fs::status(outside).permissions(),
                      fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
            EXPECT_FALSE(fs::exists(outside.string() + "-none"));
            messages.clear();
            EXPECT_EQ(SettingsStore(folder).GetInt("HighestNum"), 14);
            EXPECT_TRUE(messages.empty()) << "told once: " << testing::PrintToString(messages);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file.string() + ".backup"))) << "a copy is kept";
        }
    }
    fs::remove(outside);
}

TEST_F(SettingsStoreTest, ALinkInTheStoresPlaceIsSetAsideAndNotFollowed) {
    const fs::path outside = folder.string() + " theirs";
    fs::remove_all(outside);
    {
        SettingsStore theirs(outside);
        theirs.SetInt("HighestNum", 50);
    }
    fs::permissions(outside / "settings.db", fs::perms::others_read, fs::perm_options::add);
    const auto bytes = [](const fs::path& path) {
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        return text.str();
    };
    const std::string before = bytes(outside / "settings.db");
    for (const fs::path target : {outside / "settings.db", outside / "none.db"}) {
        SCOPED_TRACE(target);
        fs::remove_all(folder);
        SettingsStore(folder).SetInt("HighestNum", 13);
        fs::remove(file);
        fs::create_symlink(target, file);
        {
            SettingsStore store(folder);
            EXPECT_EQ(store.GetInt("HighestNum"), 13) << "the copy's, not the other file's";
            EXPECT_TRUE(store.WasDamaged());
            EXPECT_FALSE(store.CannotSave());
        }
        EXPECT_TRUE(fs::is_symlink(folder / "settings.db.damaged"));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(bytes(outside / "settings.db"), before);
        EXPECT_EQ(fs::status(outside / "settings.db").permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
        EXPECT_FALSE(fs::exists(outside / "settings.db-wal"));
        EXPECT_FALSE(fs::exists(outside / "none.db"));
    }
    fs::remove_all(outside);
}

TEST_F(SettingsStoreTest, AStoreThatItsOwnerCannotReadIsMended) {
    const std::string failed = AsOrdinaryAccount([&]() -> std::string {
        SettingsStore(folder).SetInt("HighestNum", 13);
        chmod(file.c_str(), 0);
        {
            SettingsStore store(folder);
            store.SetInt("LevelNum", 13);
            store.Save();
            if (store.CannotSave()) return "the store could not be written";
            if (store.GetInt("HighestNum") != 13) return "the progress was not read";
        }
        struct stat status {};
        stat(file.c_str(), &status);
        return (status.st_mode & 0777) == 0600 ? "" : fmt::format("the store is at {:o}", status.st_mode & 0777);
    });
    EXPECT_EQ(failed, "");
}

TEST_F(SettingsStoreTest, TheStoreIsThePlayersAlone) {
    const mode_t before = umask(022);
    {
        SettingsStore store(folder / "inner");
        store.SetInt("level", 1);
        store.Save();
        for (const fs::path& made : {folder, folder / "inner"}) {
            EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
        }
        for (const char* made : {"settings.db", "settings.db-wal", "settings.db-shm"}) {
            EXPECT_EQ(fs::status(folder / "inner" / made).permissions(), fs::perms::owner_read | fs::perms::owner_write)
                << made;
        }
    }
    EXPECT_EQ(fs::status(folder / "inner/settings.db.backup").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(folder / "inner/settings.db", fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::add);
    SettingsStore(folder / "inner").Save();
    EXPECT_EQ(fs::status(folder / "inner/settings.db").permissions(), fs::perms::owner_read | fs::perms::owner_write)
        << "as an earlier version left it";
    umask(before);
}

TEST_F(SettingsStoreTest, TheLogIsEmptiedAsTheGameGoes) {
    SettingsStore store(folder);
    std::uintmax_t largest = 0;
    for (int i = 0; i < 500; ++i) {
        store.SetInt("Win" + std::to_string(i % 105), i);
        store.SetInt("RestartLevel" + std::to_string(i % 105), i);
        store.Save();
        largest = std::max(largest, fs::file_size(file.string() + "-wal"));
    }
    EXPECT_LT(largest, 256 * 1024);
}

}  // namespace
