/*
 * Checks that a store recovers from the copy beside it, `settings.db.backup`, when the file holds
 * less than that copy. Each case starts from a new folder, lets a store write it, spoils something
 * while no store is open, then opens a store and compares its values, what it says of the damage
 * and what it logs. One test spoils the main file; the other takes away its log and index, so that
 * the file falls back to older values.
 */
#include "tests/engine/SettingsStoreFixture.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/storage/Database.h"

namespace {

namespace fs = std::filesystem;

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
             // The rows are still there but unreadable: a blob is no number and 'Trve' is no
             // boolean word.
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
             // Both values are well formed, so only comparing them with the copy's 13 and true
             // shows the loss.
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
            // Closing this store writes the values and leaves the copy that `lose` does not touch.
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
            // Even with the file gone, the values came from the copy, so this does not count as
            // having read nothing.
            EXPECT_FALSE(store.NothingRead());
            EXPECT_EQ(store.GetInt("HighestNum"), 13);
            EXPECT_TRUE(store.GetBool("Win12"));
            store.SetInt("LevelNum", 2);
            // Marks the loss as reported. The store opened further down must then stay silent,
            // although it opens the same folder.
            store.ToldOfDamage();
        }
        // A link is set aside as an odd file, and the copy fills the new store as at damage.
        EXPECT_THAT(messages, testing::Contains(testing::AnyOf(testing::HasSubstr("held less than its copy"),
                                                               testing::HasSubstr("the copy of the last good file"))));
        // Reads the copy directly, since a store would give 13 from either file. In the lowered
        // case, a copy refreshed from the spoilt file would hold 1.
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

TEST_F(SettingsStoreTest, AFileBehindItsCopyTakesTheCopysValueForEveryKey) {
    const fs::path log = file.string() + "-wal";
    // The fifo case also catches a blocking open: opening a fifo for reading waits for a writer,
    // and here none comes.
    const std::pair<const char*, std::function<void(const fs::path&)>> losses[] = {
        {"deleted", [](const fs::path& side) { fs::remove(side); }},
        {"a fifo in its place", [](const fs::path& side) { fs::remove(side), mkfifo(side.c_str(), 0600); }},
    };
    for (const auto& [name, lose] : losses) {
        SCOPED_TRACE(name);
        fs::remove_all(folder);
        {
            SettingsStore store(folder);
            store.SetInt("LevelNum", 46);
            store.SetInt("HighestNum", 46);
            store.SetInt("tipsnum", 3);
        }
        // The first save of a run keeps the copy; the file is left behind it, its saves in its log.
        const pid_t game = InAnotherProcess([&] {
            SettingsStore store(folder);
            store.SetInt("LevelNum", 47);
            store.SetInt("HighestNum", 47);
            // Lower than the 3 before it, so taking the larger of two values would give the wrong
            // answer; the copy's value has to win for every key.
            store.SetInt("tipsnum", 2);
            store.Save();
            // A normal close would fold the log into the file and leave nothing to lose.
            raise(SIGKILL);
        });
        waitpid(game, nullptr, 0);
        ASSERT_TRUE(fs::exists(log));
        // What remains is the file with 46, 46 and 3, while the copy holds 47, 47 and 2.
        for (const char* side : {"-wal", "-shm"}) lose(file.string() + side);
        messages.clear();

        const SettingsStore store(folder);
        EXPECT_EQ(store.GetInt("LevelNum"), 47) << "the level the player stood on";
        EXPECT_EQ(store.GetInt("HighestNum"), 47);
        EXPECT_EQ(store.GetInt("tipsnum"), 2);
        // The file is sound but old, and the store tells this apart from other losses.
        EXPECT_TRUE(store.OnlyFellBehind());
        EXPECT_THAT(messages, testing::Contains(testing::HasSubstr("held less than its copy")));
    }
}

}  // namespace
