/*
 * Checks what SettingsStore does when a fifo, a folder or a symbolic link stands where its file or
 * a side file belongs. Each case plants the odd entry, opens the store, and expects the entry
 * under a name ending in .damaged, with saving still possible. Whatever a link points to must keep
 * its content and permissions. Cases that might block run inside EndsSoon, and the test then opens
 * the store again itself to see what was kept.
 */
#include "tests/engine/SettingsStoreFixture.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/storage/Database.h"

namespace {

namespace fs = std::filesystem;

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
        // Every case starts from an empty folder, or the entry set aside by the one before would
        // satisfy the checks.
        fs::remove_all(folder);
        fs::create_directories(folder);
        make();
        EXPECT_TRUE(EndsSoon([&] {
            SettingsStore store(folder);
            store.SetInt("level", 2);
            store.Save();
            const bool told = messages.size() == 1 && messages[0].find("not a regular file") != std::string::npos;
            // A failed EXPECT in the separate process would not reach this one, so the exit status
            // carries the result.
            if (store.CannotSave() || !store.WasDamaged() || !told) _exit(1);
            store.ToldOfDamage();
        }));
        EXPECT_EQ(SettingsStore(folder).GetInt("level"), 2);
        EXPECT_TRUE(fs::exists(folder / "settings.db.damaged")) << "it is set aside";
        EXPECT_FALSE(fs::is_regular_file(folder / "settings.db.damaged"));
    }
}

TEST_F(SettingsStoreTest, SomethingOtherThanAFileBesideTheStoreIsSetAsideOnce) {
    // This file lies beside the store's folder, not in it, so emptying the folder between cases
    // leaves it alone.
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
            // The temporary store closes at once and leaves a real store holding 13 for the odd
            // entry to stand beside.
            SettingsStore(folder).SetInt("HighestNum", 13);
            const fs::path place = file.string() + side;
            // A side file may already be there, and neither a fifo, a folder nor a link can be
            // made in an occupied place.
            fs::remove(place);
            std::ofstream(outside) << "someone else's";
            // Reading by others is allowed on purpose: a store that followed the link and narrowed
            // the permissions would be noticed below.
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
            // symlink_status looks at the link itself. Plain status would follow it, report the
            // outside file as regular, and fail a link that was set aside correctly.
            EXPECT_TRUE(fs::exists(fs::symlink_status(aside)) && !fs::is_regular_file(fs::symlink_status(aside)));
            // The place may be free again or hold a new regular file of the store's own, but not
            // the odd entry.
            EXPECT_TRUE(!fs::exists(fs::symlink_status(place)) || fs::is_regular_file(fs::symlink_status(place)));
            std::string text;
            std::getline(std::ifstream(outside), text);
            EXPECT_EQ(text, "someone else's");
            EXPECT_EQ(fs::status(outside).permissions(),
                      fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
            // Opening the dangling link in order to create a file would have made its target.
            EXPECT_FALSE(fs::exists(outside.string() + "-none"));
            // Cleared so that only the second opening is heard. It must find nothing left to
            // complain about, and the 14 saved in the child.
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
        // The other store holds 50 and the tested one 13, so the value read tells which file was
        // opened.
        theirs.SetInt("HighestNum", 50);
    }
    fs::permissions(outside / "settings.db", fs::perms::others_read, fs::perm_options::add);
    const auto bytes = [](const fs::path& path) {
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        return text.str();
    };
    const std::string before = bytes(outside / "settings.db");
    // One target exists and could be read or changed, the other does not and could be created by
    // following the link.
    for (const fs::path target : {outside / "settings.db", outside / "none.db"}) {
        SCOPED_TRACE(target);
        fs::remove_all(folder);
        SettingsStore(folder).SetInt("HighestNum", 13);
        // The store's own file goes to make room for the link, so 13 can now come only from its
        // copy.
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
        // The bytes are compared after the inner scope has closed the store, so writes made while
        // closing would show too.
        EXPECT_EQ(bytes(outside / "settings.db"), before);
        EXPECT_EQ(fs::status(outside / "settings.db").permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
        // A database opened through the link could leave its log beside the target.
        EXPECT_FALSE(fs::exists(outside / "settings.db-wal"));
        EXPECT_FALSE(fs::exists(outside / "none.db"));
    }
    fs::remove_all(outside);
}

}  // namespace
