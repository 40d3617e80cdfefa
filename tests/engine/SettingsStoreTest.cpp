/*
 * Checks what a settings store keeps across a restart, when the disk, folder or file refuses
 * writes, when another process saves to or locks the same file, and when the game is killed or its
 * file is swapped. Most tests write through one store, close it or kill the child that holds it,
 * then open a fresh one, so that the values compared come from disk and not from memory. Closing
 * matters: values set without a `Save` are expected to last, because the destructor writes them.
 * Raw `Database` calls put rows and locks in place directly.
 */
#include "tests/engine/SettingsStoreFixture.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <limits>
#include <optional>
#include <thread>

#include "engine/base/Log.h"
#include "engine/storage/Database.h"

namespace {

namespace fs = std::filesystem;

TEST_F(SettingsStoreTest, ValuesKeepTheirTypesAcrossARestart) {
    // Used as both key and value: the quote would end a literal early if either were pasted into
    // the SQL text rather than bound.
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
    // A number is not turned into text: the read gives the empty default, not "-7". The other way
    // round, the text "12" does read as a number.
    EXPECT_EQ(store.GetString("number"), "");
    EXPECT_EQ(store.GetInt("digits", 5), 12) << "as another tool may have left it";
    EXPECT_EQ(store.GetString("digits"), "12");
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_TRUE(store.GetBool("yes"));
    EXPECT_TRUE(store.GetBool("shouted"));
    // "TRUE" passes whatever its case, but the whole word has to match; a test of the first four
    // letters would take this one too.
    EXPECT_FALSE(store.GetBool("malformed"));
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(warnings, 0);
}

TEST_F(SettingsStoreTest, StoredNumbersReadAsTheyWereLeftWithinTheGamesRange) {
    constexpr int largest = SettingsStore::Largest;
    // Entries in inner quotes are stored as text, the bare ones as SQL numbers. Values beyond the
    // range stop at its ends, which are symmetric, so -2147483648 reads as `-largest`. What is no
    // number at all gives the -1 passed as the default.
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
        // Saving an empty store makes the file and its table, which the raw insert needs.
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
    // Compared as text, "9" would rank above "13" and the lower number would win.
    Database(file, Database::Access::ReadWrite).Execute("INSERT INTO settings VALUES ('HighestNum', '13')");
    {
        SettingsStore store(folder);
        EXPECT_EQ(store.GetInt("HighestNum"), 13);
        store.SetInt("HighestNum", 9);
        store.Save();
        // The save refused the 9, and the store that asked for it now holds the file's 13 too.
        EXPECT_EQ(store.GetInt("HighestNum"), 13) << "memory catches up with the file";
    }
    EXPECT_EQ(SettingsStore(folder).GetInt("HighestNum"), 13);
    {
        SettingsStore store(folder);
        // No `Save` here: the destructor has to carry the rise from 13 to 14.
        store.SetInt("HighestNum", 14);
    }
    EXPECT_EQ(SettingsStore(folder).GetInt("HighestNum"), 14);
}

TEST_F(SettingsStoreTest, AnUnwritableFolderWarnsOnceAndWorksInMemory) {
    std::ofstream(folder) << "a file stands where the folder should be";
    // The parent of this path is a plain file, so the folder cannot be made. Opening and saving
    // both meet that, yet they may warn only once between them.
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
    // An optional lets the store be opened while the disk is full and still outlive `full`.
    std::optional<SettingsStore> store;
    {
        const FullDisk full;
        store.emplace(folder);
        EXPECT_TRUE(store->CannotSave());
        store->SetInt("level", 41);
        store->Save();
    }
    EXPECT_EQ(store->GetInt("level"), 41);
    // The refused 41 lives only in the first store's memory; the file still has 40.
    EXPECT_EQ(SettingsStore(folder).GetInt("level"), 40);
    store->SetInt("passed", 40);
    // This save has to write `passed` and also the 41 that failed before, without `level` being
    // set again.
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
        // The obstacle goes just before the store closes, so the destructor must make the folder
        // and write both the value whose save failed and the one never saved.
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
    // Each pass has its own full disk, so the second failure happens with `first` still waiting.
    // Neither failure may drop a key, and the two together give one warning.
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
    // The fork comes before this process opens its store, since an SQLite connection must not be
    // carried across a fork.
    const pid_t other = InAnotherProcess([&] { SaveMany("theirs"); });
    SaveMany("ours");
    waitpid(other, nullptr, 0);

    const SettingsStore store(folder);
    for (int i = 0; i < Many; ++i) {
        // Both processes wrote 750 keys with a save after each, so a save that rewrote the file
        // from its own memory alone would lose some of the other's.
        ASSERT_EQ(store.GetInt("ours" + std::to_string(i), -1), i);
        ASSERT_EQ(store.GetInt("theirs" + std::to_string(i), -1), i);
    }
}

TEST_F(SettingsStoreTest, ACopyFrozenInASaveDoesNotHangThisOne) {
    SettingsStore store(folder);
    Database frozen(file, Database::Access::ReadWrite);
    // Takes the write lock and keeps it, so that no save below can reach the file until the
    // rollback.
    frozen.Execute("BEGIN IMMEDIATE");
    const auto start = std::chrono::steady_clock::now();
    for (int i = 1; i <= 60; ++i) {
        store.SetInt("level", i);
        store.Save();
    }
    // Sixty saves in 15 seconds leave 250 ms each on average. A store that waited a full second at
    // every save would need a minute.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    frozen.RollBack();
    store.Save();
    EXPECT_EQ(SettingsStore(folder).GetInt("level"), 60);
}

TEST_F(SettingsStoreTest, AKilledGameKeepsEveryWholeSave) {
    const fs::path reached = folder / "reached";
    const pid_t game = InAnotherProcess([&] {
        SettingsStore store(folder);
        // Has no end of its own; the parent's SIGKILL stops it, perhaps in the middle of a save.
        // Both keys are set before each save, so unequal values on disk would mean that half a
        // save was kept.
        for (int i = 1;; ++i) {
            store.SetInt("level", i);
            store.SetInt("passed", i);
            store.Save();
            // Tells the parent that 750 saves are done; the child goes on saving until it is
            // killed.
            if (i == Many) fs::create_directory(reached);
        }
    });
    while (!fs::exists(reached)) {
        // `waitpid` gives 0 while the child still runs. Without this check, a child that died
        // early would leave the loop waiting for ever.
        ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    const SettingsStore store(folder);
    // At least, not exactly, because more saves can finish between the signal directory and the
    // kill.
    EXPECT_GE(store.GetInt("level"), Many);
    EXPECT_EQ(store.GetInt("passed"), store.GetInt("level"));
    EXPECT_EQ(warnings, 0);
}

TEST_F(SettingsStoreTest, AStoreDeletedWhileTheGameRunsIsWrittenAgainWithEverySave) {
    const pid_t game = InAnotherProcess([&] {
        SettingsStore store(folder);
        store.SetInt("HighestNum", 13);
        store.Save();
        // Takes away everything in the folder while the store is open, so 13 is left only in the
        // game's memory. Writing just the changed key at the next save would lose it.
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
        store.SetInt("tipsnum", 4);
        store.Save();
        // Skips the store's destructor, so the second `Save` alone must have written both keys.
        raise(SIGKILL);
    });
    waitpid(game, nullptr, 0);
    const SettingsStore store(folder);
    EXPECT_EQ(store.GetInt("HighestNum"), 13);
    EXPECT_EQ(store.GetInt("tipsnum"), 4);
}

TEST_F(SettingsStoreTest, AStoreReplacedOrDeletedWhileTheGameRunsLosesNothingOfWhatTheGameHolds) {
    const fs::path theirs = folder.string() + " synced";
    const struct {
        const char* name;
        int theirHighest;  ///< 0: the store is deleted rather than replaced.
        bool withItsLog = false;
    } swaps[] = {{"deleted", 0},
                 {"deleted with its log and index", 0, true},
                 {"replaced by a file behind", 3},
                 {"replaced by a file further on", 20}};
    for (const auto& [name, theirHighest, withItsLog] : swaps) {
        SCOPED_TRACE(name);
        fs::remove_all(folder);
        fs::remove_all(theirs);
        // The synced store closes at the end of this block, which leaves a complete `settings.db`
        // to be moved into place.
        if (theirHighest) {
            SettingsStore synced(theirs);
            synced.SetInt("HighestNum", theirHighest);
            synced.SetInt("tipsnum", 9);
            synced.SetInt("synced", 1);
        }
        const pid_t game = InAnotherProcess([&] {
            SettingsStore store(folder);
            store.SetInt("HighestNum", 13);
            store.SetInt("tipsnum", 4);
            // The first save keeps the copy.
            store.Save();
            // Differs from the 4 in the copy, so a game that fell back on the copy would show 4 in
            // the checks below.
            store.SetInt("tipsnum", 5);
            store.Save();
            // As a sync tool puts its file in place, leaving the game's log and index where they were.
            theirHighest ? fs::rename(theirs / "settings.db", file) : (void)fs::remove(file);
            for (const char* side : {"-wal", "-shm"}) {
                if (withItsLog) fs::remove(file.string() + side);
            }
            // The first save after the swap: it has to notice that the file at this path is no
            // longer the one it opened.
            store.SetInt("LevelNum", 14);
            store.Save();
            // Nothing was lost, so a card that says otherwise would be false. Ends as a kill would, unsaved.
            _exit(store.WasDamaged() || store.CannotSave() ? 1 : 0);
        });
        int status = 0;
        waitpid(game, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game said progress was lost";
        // The child's messages stay in the child. This drops what the parent logged so far, so
        // that only the reopening below is judged.
        messages.clear();

        const SettingsStore store(folder);
        EXPECT_FALSE(store.WasDamaged());
        EXPECT_FALSE(fs::exists(folder / "settings.db.damaged"));
        // The higher number wins: 13 against a file with 3, and 20 against a file with 20.
        EXPECT_EQ(store.GetInt("HighestNum"), std::max(13, theirHighest));
        EXPECT_EQ(store.GetInt("LevelNum"), 14);
        // An ordinary setting does not go by size: the game's 5 replaces the synced file's 9.
        EXPECT_EQ(store.GetInt("tipsnum"), 5) << "the game's, which the player saw last";
        EXPECT_EQ(store.GetInt("synced"), theirHighest ? 1 : 0) << "what the new file brought";
        EXPECT_THAT(messages, testing::IsEmpty());
    }
    fs::remove_all(theirs);
}

TEST_F(SettingsStoreTest, ProgressNeverGoesBackWhoeverSavesLast) {
    SettingsStore ahead(folder);
    SettingsStore behind(folder);
    // Both stores save the same start, so each holds values that will be out of date once the
    // other saves.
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
    // `behind` has not read the other's save. Its 2 must not lower the 6, and the false it still
    // holds for `Win5` must not undo the true, while its own `Win1` has to be added.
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
    // Runs without root's rights, since root could write the file whatever its mode and no save
    // would fail.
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
            // The store before this one closed normally, so no saves are left in a log that a
            // read-only open might miss.
            if (store.MissedNewer()) return "a file closed properly was said to hold more in its log";
            chmod(file.c_str(), 0600);
            store.SetInt("LevelNum", 7);
            store.Save();
            if (store.CannotSave()) return "the next save after the file could be written failed";
        }
        if (SettingsStore(folder).GetInt("LevelNum") != 7) return "the save in the same run did not last";
        chmod(file.c_str(), 0400);
        // Opens, sets and closes while the file is read-only, so this change meets the refusal in
        // the destructor.
        SettingsStore(folder).SetInt("LevelNum", 8);
        chmod(file.c_str(), 0600);
        // As a read-only launch of an earlier version left it.
        std::ofstream(file.string() + "-shm") << std::string(32768, '\0');
        // An index that cannot be written would block saving even though the database itself is
        // writable again; the next launch has to get past it.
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

TEST_F(SettingsStoreTest, AStoreThatItsOwnerCannotReadIsMended) {
    const std::string failed = AsOrdinaryAccount([&]() -> std::string {
        SettingsStore(folder).SetInt("HighestNum", 13);
        // With mode 0 even the owner cannot open the file, but the owner may still change its
        // mode, which is how the store can mend it.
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
        // The mask drops the file type bits, leaving the permissions to compare.
        return (status.st_mode & 0777) == 0600 ? "" : fmt::format("the store is at {:o}", status.st_mode & 0777);
    });
    EXPECT_EQ(failed, "");
}

TEST_F(SettingsStoreTest, TheStoreIsThePlayersAlone) {
    // This mask alone would give folders 0755 and files 0644, so the narrower modes below have to
    // come from the store.
    const mode_t before = umask(022);
    {
        SettingsStore store(folder / "inner");
        store.SetInt("level", 1);
        store.Save();
        for (const fs::path& made : {folder, folder / "inner"}) {
            EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
        }
        // Checked while the store is open, because SQLite removes the log and index when the last
        // connection closes normally.
        for (const char* made : {"settings.db", "settings.db-wal", "settings.db-shm"}) {
            EXPECT_EQ(fs::status(folder / "inner" / made).permissions(), fs::perms::owner_read | fs::perms::owner_write)
                << made;
        }
    }
    EXPECT_EQ(fs::status(folder / "inner/settings.db.backup").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    // Widens the file to 0644, which the next open must narrow again.
    fs::permissions(folder / "inner/settings.db", fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::add);
    SettingsStore(folder / "inner").Save();
    EXPECT_EQ(fs::status(folder / "inner/settings.db").permissions(), fs::perms::owner_read | fs::perms::owner_write)
        << "as an earlier version left it";
    // The mask belongs to the whole process, so later tests would inherit it.
    umask(before);
}

TEST_F(SettingsStoreTest, TheLogIsEmptiedAsTheGameGoes) {
    SettingsStore store(folder);
    std::uintmax_t largest = 0;
    for (int i = 0; i < 500; ++i) {
        // Going round 105 numbers keeps the data small while each save still brings changes to the
        // log.
        store.SetInt("Win" + std::to_string(i % 105), i);
        store.SetInt("RestartLevel" + std::to_string(i % 105), i);
        store.Save();
        // Measured after each save, as a log that swelled and was emptied later would look fine at
        // the end.
        largest = std::max(largest, fs::file_size(file.string() + "-wal"));
    }
    // A log frame holds a page of at least 512 bytes and a 24-byte header, so 500 saves with no
    // emptying would take at least 268,000 bytes, over the 262,144 allowed.
    EXPECT_LT(largest, 256 * 1024);
}

}  // namespace
