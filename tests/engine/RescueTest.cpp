/*
 * Harms the settings store's SQLite file in many ways and checks what survives. A typical test
 * saves rows through a store, damages settings.db while no store is open, and then constructs a
 * new store, which does the mending. The harmed file ends up as settings.db.damaged, and
 * settings.db.backup is the copy that fills the gaps. Statements run straight through Database
 * bypass the store, so the copy keeps older values and a result shows which of the two it came
 * from. WasDamaged stays true across restarts until ToldOfDamage is called.
 */
#include "tests/engine/SettingsStoreFixture.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <set>

#include "engine/base/Log.h"
#include "engine/storage/Database.h"

namespace {

namespace fs = std::filesystem;

TEST_F(SettingsStoreTest, ADamagedFileIsSetAsideAndWhatStillReadsIsCarriedOver) {
    const struct {
        const char* name;
        std::function<void()> damage;
        // The least number of rows that must come back without the copy. Zero means that losing
        // everything is acceptable, while with the copy all of Many are required.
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
            // Each round starts from an empty folder, as a damaged file or copy left by the round
            // before would change what the store finds.
            fs::remove_all(folder);
            SaveMany("old");
            if (!copyKept) fs::remove(folder / "settings.db.backup");
            damage();
            messages.clear();
            bool nothingRead = false;
            {
                // The first opening mends the file. NothingRead is asked here because the next
                // store finds a sound file, and ToldOfDamage is called so that the next store does
                // not report the damage again.
                SettingsStore opened(folder);
                opened.SetInt("new", 1);
                nothingRead = opened.NothingRead();
                opened.ToldOfDamage();
            }

            // A second store shows what really reached the disk, and not just what the mending
            // store held in memory.
            const SettingsStore store(folder);
            int carried = 0;
            for (int i = 0; i < Many; ++i) carried += store.HasKey("old" + std::to_string(i)) ? 1 : 0;
            EXPECT_EQ(nothingRead, carried == 0);
            EXPECT_GE(carried, copyKept ? Many : fewestCarried);
            EXPECT_TRUE(store.HasKey("new"));
            EXPECT_TRUE(fs::exists(folder / "settings.db.damaged"));
            EXPECT_FALSE(store.WasDamaged()) << "the new file is sound";
            // One message for both openings: the mending is logged once, and the sound file that
            // follows adds nothing.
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
    // The key prefix holds an escape byte, a bell, a byte that is not valid UTF-8 and a backslash,
    // so the logged key names exercise each kind of escaping.
    SaveMany("\x1b]0;owned\x07\xff\\");
    // Overwrites the fourth page of 4096 bytes and leaves the rest of the file as it was, so that
    // keys before the damage can still be read and named.
    std::fstream(file).seekp(3 * 4096) << std::string(4096, 'x');
    messages.clear();
    const SettingsStore store(folder);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0], testing::HasSubstr("lost are those whose names sort after \"\\x1b]0;owned\\x07\\xff\\\\"));
    EXPECT_TRUE(std::ranges::none_of(messages[0], [](unsigned char byte) { return byte < 0x20 || byte >= 0x7f; }))
        << testing::PrintToString(messages[0]);
}

TEST(LogTest, EscapesWhatIsNotPrintableUtf8) {
    // Valid printable UTF-8 passes unchanged, and other bytes become \x and two hex digits, one
    // byte at a time. A backslash is doubled, so that text which already holds "\x41" cannot be
    // mistaken for an escaped byte.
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

// Shows the rule for merging the two sources. Progress takes whichever is further, so HighestNum
// stays 13 although the file says 2, and Win12 stays true. Other settings take the file's value,
// so LevelNum becomes 1 and not the copy's 4.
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
    // Cutting off the last page makes SQLite find the file damaged, while the pages before it can
    // still hold readable rows.
    fs::resize_file(file, fs::file_size(file) - 4096);
    const SettingsStore store(folder);
    EXPECT_TRUE(store.WasDamaged());
    EXPECT_FALSE(store.OnlyFellBehind()) << "the file itself is damaged";
    EXPECT_EQ(store.GetInt("HighestNum"), 13);
    EXPECT_TRUE(store.GetBool("Win12"));
    // Win14 exists in the file alone. Its row may have gone with the page that was cut off, so its
    // value is checked only if the row was rescued.
    if (store.HasKey("Win14")) {
        EXPECT_TRUE(store.GetBool("Win14"));
    }
    EXPECT_EQ(store.GetInt("LevelNum"), 1) << "the file is newer than its copy";
}

// The file normally wins over its copy, but not with a value that does not suit its setting.
// LevelNum returns to 4 and Sound to true, while old3 takes the file's 5 over the copy's 3.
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
    // Writes over the start of the header, which SQLite needs to recognise its file. An fstream
    // opened this way does not truncate, so the rest of the file stays.
    std::fstream(file).seekp(0) << "first damage";
    // The temporary store mends the file and is gone at the end of the statement, so the second
    // damage meets a closed and sound file.
    SettingsStore(folder).SetInt("new", 1);
    std::fstream(file).seekp(0) << "second damage";
    const SettingsStore store(folder);
    std::string first;
    std::getline(std::ifstream(folder / "settings.db.damaged"), first);
    EXPECT_TRUE(first.starts_with("first damage"));
    // The second damaged file takes a numbered name, so the first one, which may hold rows found
    // nowhere else, is not overwritten.
    EXPECT_TRUE(fs::exists(folder / "settings.db.damaged.2"));
    EXPECT_TRUE(store.HasKey("new"));
    EXPECT_TRUE(store.HasKey("old0"));
}

TEST_F(SettingsStoreTest, KeysOutOfOrderCountAsDamage) {
    SaveMany("old");
    // Without the copy, the keys checked at the end can come only from the damaged file.
    fs::remove(folder / "settings.db.backup");
    // A key that sorts first, written over one in the middle of its page, hides it from every lookup.
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    const std::string contents{std::istreambuf_iterator<char>(bytes), {}};
    const std::size_t at = contents.find("old400");
    ASSERT_NE(at, std::string::npos);
    // The new key is as long as the old one, so the page's layout stays intact and nothing but the
    // order of the keys is wrong.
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
    // A walk stops at the first page it cannot read, so going up finds the keys before the damage
    // and going down those after it. The set merges both and drops the keys met twice.
    for (const char* order : {"", " DESC"}) {
        try {
            Database database(file, Database::Access::ReadOnly);
            const auto row =
                database.Prepare(fmt::format("SELECT key, value FROM settings ORDER BY key{}", order).c_str());
            while (database.Step(row)) {
                const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), 0));
                // The length is passed along so that a key with a zero byte inside is kept whole.
                // A NULL key has length 0 and becomes the empty string. The text is fetched before
                // its length, which then counts the bytes of that same UTF-8 form.
                keys.emplace(key ? key : "", sqlite3_column_bytes(row.get(), 0));
            }
        } catch (const DatabaseError&) {
            // What came before the damage counts.
        }
    }
    return keys;
}

// Tries eight bad bytes at five places in every page of the file, from near the start to the last
// eight bytes (4088 + 8 = 4096). Whatever a plain walk could still read beforehand must be in the
// store after mending.
TEST_F(SettingsStoreTest, EightBadBytesInAPageLoseOnlyTheRowsThatCannotBeRead) {
    SaveMany("old");
    const fs::path original = folder / "original.db";
    fs::copy_file(file, original);
    const auto pages = static_cast<int>(fs::file_size(file) / 4096);
    int mended = 0;
    for (int page = 0; page < pages; ++page) {
        for (const int offset : {8, 1000, 2048, 3000, 4088}) {
            SCOPED_TRACE(fmt::format("page {}, offset {}", page + 1, offset));
            // The copy is removed too, so a rescued key can only have come from the damaged file.
            for (const char* left :
                 {"settings.db", "settings.db.damaged", "settings.db.damaged-wal", "settings.db.backup"}) {
                fs::remove(folder / left);
            }
            fs::copy_file(original, file);
            std::fstream(file).seekp(page * 4096 + offset) << "\x01\x02\x03\x04\x05\x06\x07\x08";
            // Has to run before the store is opened, since opening replaces the damaged file.
            const std::set<std::string> readable = ReadableKeys(file);

            const SettingsStore store(folder);
            // No file was set aside, so the store did not treat these bytes as damage and there is
            // no rescue to check.
            if (!fs::exists(folder / "settings.db.damaged")) continue;
            for (const std::string& key : readable) ASSERT_TRUE(store.HasKey(key)) << testing::PrintToString(key);
            EXPECT_FALSE(store.CannotSave());
            // Counts the places that left more than half of the keys readable. Without this count
            // the test could pass with rounds in which hardly anything was there to rescue.
            mended += readable.size() > Many / 2 ? 1 : 0;
        }
    }
    EXPECT_GT(mended, 5) << "most damaged places keep most rows";
}

TEST_F(SettingsStoreTest, ADamagedFileOnAFullDiskKeepsWhatOnlyItHolds) {
    // A disk of its own, which fills up while the files on it can still be read and written in place.
    fs::create_directories(folder);
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=2m,mode=0700") != 0) {
        GTEST_SKIP() << "only an account that may mount a disk can fill one: " << std::strerror(errno);
    }
    // Unmounts the disk however the test ends, even when an assertion returns early. MNT_DETACH
    // lets that succeed while a file on it is still open.
    const std::unique_ptr<const char, void (*)(const char*)> mounted(folder.c_str(),
                                                                     [](const char* at) { umount2(at, MNT_DETACH); });
    // Room for the index beside the file, and for some of a new file or none.
    for (const int room : {40, 48, 56, 64}) {
        SCOPED_TRACE(fmt::format("{} KB left", room));
        // The folder is the mount point, so it is emptied here and not removed.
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
            // Flushing each block makes the stream fail as soon as the disk is full, which ends
            // the loop.
            while (fill.write(block.data(), block.size()).flush()) {
            }
        }
        // Gives back exactly the wanted room: 40 KB is 40960 bytes, or ten blocks of 4096.
        fs::resize_file(filler, fs::file_size(filler) - room * 1024);
        {
            SettingsStore store(folder);
            // The store cannot write a mended file, yet it must still serve what only the damaged
            // file holds: 16, where the copy has 13, and Win15.
            EXPECT_TRUE(store.CannotSave());
            EXPECT_EQ(store.GetInt("HighestNum"), 16);
            EXPECT_TRUE(store.GetBool("Win15"));
            store.SetInt("LevelNum", 3);
            // A save that cannot succeed must leave the damaged file and its copy as they are,
            // because the next store has to mend from them once there is room.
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
    // One undisturbed run measures how long mending and saving take, so that the kills below can
    // be spread over that time.
    SettingsStore(folder).Save();
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);

    constexpr int Steps = 40;
    for (int step = 1; step <= Steps; ++step) {
        // Spreads 40 kills evenly over the measured time: if it took 8000 µs, they come after 200,
        // 400 and so on up to 8000.
        const auto delay = took * step / Steps;
        SCOPED_TRACE(fmt::format("killed after {} µs of {}", delay.count(), took.count()));
        fs::remove_all(folder);
        fs::copy(original, folder);
        const pid_t game = InAnotherProcess([&] {
            // SIGALRM ends the process as a kill would.
            const itimerval timer{{0, 0}, {0, static_cast<suseconds_t>(delay.count())}};
            setitimer(ITIMER_REAL, &timer, nullptr);
            SettingsStore store(folder);
            // If mending ends before the timer, the process waits here for the signal, so the
            // store's destructor does not run and cannot finish any work.
            pause();
        });
        waitpid(game, nullptr, 0);
        // The copy says 13, so 16 shows that the damaged file's newer value outlived the kill,
        // whatever stage the mending had reached.
        EXPECT_EQ(SettingsStore(folder).GetInt("HighestNum"), 16);
    }

    // Killed between setting the damaged file aside and putting the new one in its place.
    const fs::path mended = folder / "settings.db";
    // Builds by hand a moment that the timed kills may miss: the finished new file lies beside the
    // damaged one, and no settings.db exists. It is taken from the last round, whose file the
    // check above has mended.
    fs::copy_file(mended, original / "settings.db.new");
    fs::remove_all(folder);
    fs::rename(original, folder);
    fs::rename(file, folder / "settings.db.damaged");
    // With the copy gone, 16 has to come from the new file or from the one set aside.
    fs::remove(folder / "settings.db.backup");
    const SettingsStore store(folder);
    EXPECT_EQ(store.GetInt("HighestNum"), 16);
    EXPECT_TRUE(store.WasDamaged());
    EXPECT_FALSE(fs::exists(folder / "settings.db.new"));
}

TEST_F(SettingsStoreTest, ADamagedFileThatCannotBeSetAsideStillGivesWhatItsCopyHolds) {
    // Permission bits do not hold back root, so this part needs an ordinary account. It returns
    // the reason for a failure as text, and an empty text means success.
    const std::string failed = AsOrdinaryAccount([&]() -> std::string {
        SettingsStore(folder).SetInt("HighestNum", 13);
        std::fstream(file).seekp(0) << std::string(100, 'x');
        // Without write permission on the folder no file in it can be renamed or created, so the
        // damaged one cannot be set aside. The permission returns while the store is still open,
        // and its later Save must then succeed.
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

TEST_F(SettingsStoreTest, DamageIsToldOfEvenWhenTheStartThatFoundItIsKilledBeforeItCouldTell) {
    {
        SettingsStore store(folder);
        store.SetInt("LevelNum", 40);
        for (int i = 0; i < Many; ++i) store.SetInt("old" + std::to_string(i), i);
    }
    // Saves that the copy has not seen, then the page that holds the level is lost.
    Database(file, Database::Access::ReadWrite).Execute("UPDATE settings SET value = 46 WHERE key = 'LevelNum'");
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    const std::string contents{std::istreambuf_iterator<char>(bytes), {}};
    const std::size_t at = contents.find("LevelNum");
    ASSERT_NE(at, std::string::npos);
    // Rounds down to the start of the page that holds the key, so an offset of 9000 gives 8192,
    // and wipes that whole page.
    bytes.seekp(static_cast<std::streamoff>(at / 4096 * 4096)) << std::string(4096, 'x');
    bytes.close();

    const pid_t start = InAnotherProcess([&] {
        // Exit code 1 means that the damage went unnoticed. Otherwise SIGKILL ends the process
        // without destructors, and WIFSIGNALED lets the parent tell the two apart.
        const SettingsStore store(folder);
        if (!store.WasDamaged()) _exit(1);
        // Before its first frame, so before the card.
        raise(SIGKILL);
    });
    int status = 0;
    waitpid(start, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the start that found the damage saw it";
    ASSERT_TRUE(fs::exists(folder / "settings.db.damaged"));

    messages.clear();
    {
        // The file was already mended by the killed process, so the news of the damage must have
        // been kept on disk for this start.
        SettingsStore store(folder);
        EXPECT_TRUE(store.WasDamaged()) << "the player is still to be told";
        EXPECT_FALSE(store.OnlyFellBehind());
        EXPECT_FALSE(store.NothingRead());
        EXPECT_EQ(store.GetInt("LevelNum"), 40) << "the copy's, as the file's page is lost";
        EXPECT_THAT(messages, testing::Contains(testing::HasSubstr("was damaged")));
    }
    // Opening the store and closing it again does not count as telling; only the call to
    // ToldOfDamage on the next line ends the reports.
    EXPECT_TRUE(SettingsStore(folder).WasDamaged()) << "until the card is shown";
    SettingsStore(folder).ToldOfDamage();
    messages.clear();
    EXPECT_FALSE(SettingsStore(folder).WasDamaged()) << "told once";
    EXPECT_THAT(messages, testing::IsEmpty());
}

}  // namespace
