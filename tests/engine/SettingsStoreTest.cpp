#include "engine/storage/SettingsStore.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <optional>
#include <set>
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
    EXPECT_EQ(store.GetInt("digits", 5), 5);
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
        {"garbage", [&] { std::ofstream(file) << std::string(5000, 'x'); }, 0},
        {"one bad page", [&] { std::fstream(file).seekp(3 * 4096) << std::string(4096, 'x'); }, Many / 2},
    };
    for (const auto& [name, damage, fewestCarried] : damages) {
        SCOPED_TRACE(name);
        fs::remove_all(folder);
        SaveMany("old");
        damage();
        messages.clear();
        SettingsStore(folder).SetInt("new", 1);

        const SettingsStore store(folder);
        int carried = 0;
        for (int i = 0; i < Many; ++i) carried += store.HasKey("old" + std::to_string(i)) ? 1 : 0;
        EXPECT_GE(carried, fewestCarried);
        EXPECT_TRUE(store.HasKey("new"));
        EXPECT_TRUE(fs::exists(folder / "settings.db.damaged"));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_THAT(messages[0], testing::HasSubstr(carried == 0 ? "none of its settings could be read"
                                                                 : fmt::format("{} settings were read", carried)));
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
            for (const char* left : {"settings.db", "settings.db.damaged", "settings.db.damaged-wal"}) {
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

}  // namespace
