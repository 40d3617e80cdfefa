/*
 * Runs a settings store in a child process that kills itself after saving, so the log beside the
 * database stays behind as after a crash. The parent then damages the log or takes away write
 * access, opens a store on the same folder, and checks which values survive and whether the loss
 * is told of. The offsets follow SQLite's log format: a 32-byte header, then frames of a 24-byte
 * header and a page, here of 4096 bytes.
 */
#include "tests/engine/SettingsStoreFixture.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/storage/Database.h"

namespace {

namespace fs = std::filesystem;

TEST_F(SettingsStoreTest, SavesLostWithTheLogAreTakenFromTheCopyAndToldOfWithoutIt) {
    const fs::path log = file.string() + "-wal";
    // Cutting at 1056 bytes leaves the first frame without its whole page, byte 156 lies inside
    // that page, and byte 40 in the frame's header. The streams open for reading and writing, so
    // they overwrite in place and keep the file's length.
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
                // No destructor runs after SIGKILL, so the store cannot close its database and
                // fold the log into it.
                raise(SIGKILL);
            });
            waitpid(game, nullptr, 0);
            ASSERT_GT(fs::file_size(log), 32 + 2 * (24 + 4096));
            if (!copyKept) fs::remove(folder / "settings.db.backup");
            lose();
            messages.clear();

            const SettingsStore store(folder);
            // The copy dates from the first save, so 15 and 16 may be lost but 14 may not.
            if (copyKept) {
                EXPECT_GE(store.GetInt("HighestNum"), 14);
            }
            EXPECT_TRUE(store.WasDamaged());
            EXPECT_FALSE(messages.empty());
        }
    }
}

TEST_F(SettingsStoreTest, ALaunchThatMissedTheLogNeverLowersTheProgressInIt) {
    // Permission bits do not hold back root, hence the ordinary account.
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
        // These are worse than what the log holds: on saving, 9 must win over 3 and true over
        // false, while the new Win2 must still be added.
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

TEST_F(SettingsStoreTest, ADamagedLogIsToldOf) {
    const pid_t game = InAnotherProcess([&] {
        SettingsStore store(folder);
        // So many keys make one save span more than two frames, so the damaged first frame is
        // followed by others.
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

}  // namespace
