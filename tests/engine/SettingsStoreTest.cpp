#include "engine/storage/SettingsStore.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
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
        Log::Divert([this](Log::Level, std::string_view) { ++warnings; });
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

TEST_F(SettingsStoreTest, ADamagedFileIsSetAside) {
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"truncated", [&] { fs::resize_file(file, fs::file_size(file) / 2); }},
        {"garbage", [&] { std::ofstream(file) << std::string(5000, 'x'); }},
        {"one bad page", [&] { std::fstream(file).seekp(3 * 4096) << std::string(4096, 'x'); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        fs::remove_all(folder);
        warnings = 0;
        SaveMany("old");
        damage();
        SettingsStore(folder).SetInt("new", 1);

        const SettingsStore store(folder);
        EXPECT_FALSE(store.HasKey("old0"));
        EXPECT_TRUE(store.HasKey("new"));
        EXPECT_TRUE(fs::exists(folder / "settings.db.damaged"));
        EXPECT_EQ(warnings, 1);
    }
}

TEST_F(SettingsStoreTest, AnUnwritableFolderWarnsOnceAndWorksInMemory) {
    std::ofstream(folder) << "a file stands where the folder should be";
    SettingsStore store(folder / "inside");
    store.SetInt("level", 2);
    store.Save();
    EXPECT_EQ(store.GetInt("level"), 2);
    EXPECT_EQ(warnings, 1);
}

TEST_F(SettingsStoreTest, ProgressIsStillReadOnAFullDisk) {
    SettingsStore(folder).SetInt("level", 40);
    const int level = [&] {
        const FullDisk full;
        return SettingsStore(folder).GetInt("level");
    }();
    EXPECT_EQ(level, 40);
    EXPECT_EQ(warnings, 1);
}

TEST_F(SettingsStoreTest, WhatAFullDiskRefusedGoesWithTheNextSave) {
    SettingsStore store(folder);
    for (const char* key : {"first", "second"}) {
        const FullDisk full;
        store.SetInt(key, 1);
        store.Save();
    }
    EXPECT_FALSE(SettingsStore(folder).HasKey("first"));
    store.Save();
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
