/*
 * Checks that FolderLock gives a save folder to one game at a time, refuses a folder that others
 * could change, and says in words why. A lock has two separate answers: HeldElsewhere for another
 * running game, and Problem for other reasons not to hold the folder. Two locks conflict even
 * within one process, so another process is forked only where its death, name or account matters.
 * Cases with another account need root and are skipped without it. SettingsStore joins in through
 * a check that runs before each save.
 */
#include "app/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "engine/storage/SettingsStore.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class DataFolderTest : public testing::Test {
protected:
    // Declared before `folder`, which is built from its path: members are initialised in the order
    // of declaration.
    const TempFolder temp;
    /// Not made yet: the game makes it.
    const fs::path folder = temp.path / "saves here";
};

TEST_F(DataFolderTest, OneGameHoldsAFolderUntilItEndsHoweverItEnds) {
    {
        const FolderLock first(folder);
        EXPECT_FALSE(first.HeldElsewhere());
        // This lock is a temporary, gone at the end of the statement, so it cannot disturb the
        // checks that follow.
        EXPECT_TRUE(FolderLock(folder).HeldElsewhere());
        EXPECT_FALSE(FolderLock(folder / "other").HeldElsewhere());
    }
    EXPECT_FALSE(FolderLock(folder).HeldElsewhere()) << "a game that quit lets go";

    // The child writes a byte once it has made its lock. Without waiting for that byte the parent
    // could look too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t game = fork();
    // The child ends only by a signal or _exit. If it returned from here, it would run the
    // fixture's destructors and the remaining tests a second time.
    if (game == 0) {
        const FolderLock held(folder);
        if (write(ready[1], "x", 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_TRUE(FolderLock(folder).HeldElsewhere());
    kill(game, SIGKILL);
    // kill returns before the process is gone. waitpid returns once it has ended, and its lock
    // with it.
    waitpid(game, nullptr, 0);
    EXPECT_FALSE(FolderLock(folder).HeldElsewhere()) << "a killed game lets go";
    close(ready[0]);
    close(ready[1]);
}

TEST_F(DataFolderTest, NothingDoneInTheFolderLetsASecondGameIn) {
    const FolderLock first(folder);
    ASSERT_TRUE(first.Problem().empty()) << first.Problem();
    // A lock kept on a file inside the folder would be lost by this, and a folder named "lock"
    // would stand in the way of making that file again.
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    fs::create_directory(folder / "lock");
    const FolderLock second(folder);
    EXPECT_TRUE(second.HeldElsewhere());
    EXPECT_TRUE(second.Problem().empty()) << second.Problem();
}

TEST_F(DataFolderTest, AFolderThatIsNotThePlayersAloneIsNotHeld) {
    constexpr uid_t nobody = 65534;
    using Kind = FolderLock::Kind;
    const struct {
        const char* name;
        // A `Named` folder keeps its mode and is refused when its group or others can write in it.
        // The game's `Own` folder is closed to 0700 instead.
        Kind kind;
        mode_t mode;
        bool others;
        const char* problem;  ///< Empty if it is held; then `after` is its mode.
        // With 0 the mode is not checked.
        mode_t after;
    } cases[] = {
        {"named, open to all", Kind::Named, 0777, false, "chmod go-w", 0777},
        {"named, its group may write", Kind::Named, 0770, false, "others can write in it", 0770},
        {"named, others may read", Kind::Named, 0755, false, "", 0755},
        {"named, another account's", Kind::Named, 0700, true, "another account", 0},
        {"the game's own, open to all", Kind::Own, 0777, false, "", 0700},
        {"the game's own, others may read", Kind::Own, 0755, false, "", 0700},
        {"the game's own, another account's", Kind::Own, 0755, true, "another account", 0755},
        {"closed to its owner", Kind::Own, 0, false, "chmod u+rwx", 0},
    };
    for (const auto& [name, kind, mode, others, problem, after] : cases) {
        SCOPED_TRACE(name);
        if (others && geteuid() != 0) continue;
        // Nothing is closed to root.
        if (mode == 0 && geteuid() == 0) continue;
        fs::remove_all(folder);
        fs::create_directory(folder);
        // Sets the exact mode, since the one that create_directory gives is cut by the umask.
        chmod(folder.c_str(), mode);
        if (others) {
            ASSERT_EQ(chown(folder.c_str(), nobody, nobody), 0);
        }
        const FolderLock lock(folder, kind);
        EXPECT_FALSE(lock.HeldElsewhere());
        if (*problem) {
            EXPECT_THAT(lock.Problem(), testing::HasSubstr(problem));
        } else {
            EXPECT_EQ(lock.Problem(), "");
        }
        struct stat status {};
        stat(folder.c_str(), &status);
        if (after != 0) {
            EXPECT_EQ(status.st_mode & 0777, after);
        }
        // Without this, remove_all could not look into a folder of mode 0.
        chmod(folder.c_str(), 0700);
    }
    fs::remove_all(folder);
    std::ofstream(folder) << "a file";
    const FolderLock onAFile(folder);
    EXPECT_THAT(onAFile.Problem(), testing::HasSubstr("not a folder"));
    EXPECT_FALSE(onAFile.Missing());
    // A folder that cannot be made holds nothing, so the game plays on and says that saving fails.
    const FolderLock underAFile(folder / "data");
    // The parent is a file, so nothing can be made below it. The file itself, just above, is not
    // missing, only of the wrong kind.
    EXPECT_TRUE(underAFile.Missing());
    EXPECT_THAT(underAFile.Problem(), testing::HasSubstr("cannot be made"));
}

/// Another process that locks the folder and holds it until it is killed.
class Locker {
public:
    /// With an `account`, it runs as that account once it has opened the folder.
    Locker(const fs::path& folder, const char* program, std::optional<uid_t> account = {}) {
        int ready[2];
        if (pipe(ready) != 0) throw std::runtime_error("no pipe");
        process = fork();
        if (process == 0) {
            // Sets the name that /proc shows in `comm`. It is part of what tells a game from
            // another program.
            prctl(PR_SET_NAME, program);
            // Access is checked when the folder is opened, so the descriptor still works after the
            // change of account.
            const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
            if (account && setuid(*account) != 0) _exit(1);
            // flock waits until the lock is granted, so the byte is sent only with the lock held.
            if (flock(opened, LOCK_EX) != 0 || write(ready[1], "x", 1) != 1) _exit(1);
            pause();
            _exit(0);
        }
        char byte = 0;
        if (read(ready[0], &byte, 1) != 1) throw std::runtime_error("the locker did not lock");
        close(ready[0]);
        close(ready[1]);
    }
    // A copy would kill and reap the same process twice, and by then the number could belong to
    // another process.
    Locker(const Locker&) = delete;
    // Waiting for the end makes sure that the folder is unlocked when the next case begins.
    ~Locker() {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }

    pid_t process;
};

// Another account may lock a folder that others can read; that is not the game, and the game says what it is.
TEST_F(DataFolderTest, ALockThatNoGameHoldsIsNamed) {
    constexpr uid_t nobody = 65534;
    // Taken from the kernel rather than from the program's path, because Linux cuts this name to
    // 15 characters.
    const std::string game = [] {
        std::ifstream in("/proc/self/comm");
        std::string name;
        std::getline(in, name);
        return name;
    }();
    const struct {
        const char* name;
        std::string program;
        std::optional<uid_t> account;
        // `{}` stands for the locker's process id, which is known only once it runs.
        std::string problem;  ///< Empty where it is taken for a game.
    } cases[] = {
        {"a copy of the game", game, {}, ""},
        {"another program of the player's", "intruder", {}, "intruder (process {}) holds it locked"},
        {"another account's, under the game's name", game, nobody,
         game +
             " (process {}) of the account nobody holds it locked: close the folder to other accounts with \"chmod "
             "700 " +
             folder.string() + "\""},
    };
    fs::create_directory(folder);
    chmod(folder.c_str(), 0755);
    for (const auto& [name, program, account, problem] : cases) {
        SCOPED_TRACE(name);
        if (account && geteuid() != 0) {
            std::cout << "[  SKIPPED ] " << name << ": only root can lock as another account\n";
            continue;
        }
        const Locker locker(folder, program.c_str(), account);
        const FolderLock lock(folder);
        // All three rows hold the same lock, but only a process with the game's name and the
        // player's account counts as a game.
        EXPECT_EQ(lock.HeldElsewhere(), problem.empty());
        EXPECT_THAT(lock.Problem(), testing::HasSubstr(fmt::format(fmt::runtime(problem), locker.process)));
    }
}

// Changing a shared folder's mode through a link took everyone else's access to it.
TEST_F(DataFolderTest, ALinkInThePlaceOfTheGamesOwnFolderHasNoModeChanged) {
    constexpr uid_t nobody = 65534;
    const fs::path target = temp.path / "shared";
    const struct {
        const char* name;
        mode_t mode;
        bool others;
        const char* problem;  ///< Empty if it is held.
    } cases[] = {
        {"open to all, with the sticky bit", 01777, false,
         "others can open it, and the game closes only a folder of its own"},
        {"open to all, another account's", 01777, true, "belongs to another account"},
        {"others may read", 0755, false, "chmod 700 "},
        {"the player's alone", 0700, false, ""},
    };
    for (const auto& [name, mode, others, problem] : cases) {
        SCOPED_TRACE(name);
        if (others && geteuid() != 0) continue;
        fs::remove_all(target);
        // Takes away the link itself, not the folder it leads to. In the first round there is
        // none, and nothing happens.
        fs::remove(folder);
        fs::create_directory(target);
        chmod(target.c_str(), mode);
        if (others) {
            ASSERT_EQ(chown(target.c_str(), nobody, nobody), 0);
        }
        fs::create_directory_symlink(target, folder);
        // A real folder of kind `Own` would be set to 0700, as in the cases above. Through a link
        // the mode must stay as it is.
        const FolderLock lock(folder, FolderLock::Kind::Own);
        EXPECT_FALSE(lock.HeldElsewhere());
        if (*problem) {
            EXPECT_THAT(lock.Problem(), testing::HasSubstr("it is a link to " + target.string()));
            EXPECT_THAT(lock.Problem(), testing::HasSubstr(problem));
        } else {
            EXPECT_EQ(lock.Problem(), "");
        }
        struct stat status {};
        stat(target.c_str(), &status);
        // This mask keeps the sticky bit too, so 01777 must come back whole.
        EXPECT_EQ(status.st_mode & 07777, mode);
    }
}

// A game whose folder was deleted or moved made it again and wrote there, even into one that a second game held.
TEST_F(DataFolderTest, AFolderDeletedOrMovedWhileTheGameRunsIsHeldBeforeItIsWritten) {
    FolderLock lock(folder);
    // Keep takes the folder again if it was deleted or moved, and its answer decides whether the
    // save goes ahead.
    SettingsStore::CheckBeforeEachSave([&lock] { return lock.Keep(); });
    // The check refers to `lock`, so it must be cleared before `lock` dies, also when an ASSERT
    // leaves the test early. Locals are destroyed in reverse order, which puts this one first.
    const struct Unset {
        ~Unset() { SettingsStore::CheckBeforeEachSave({}); }
    } unset;
    {
        SettingsStore store(folder);
        store.SetInt("LevelNum", 7);
        store.Save();
        ASSERT_FALSE(store.CannotSave());

        fs::remove_all(folder);
        store.SetInt("LevelNum", 8);
        store.Save();
        EXPECT_FALSE(store.CannotSave());
        EXPECT_TRUE(FolderLock(folder).HeldElsewhere()) << "the folder made again is held";

        // The lock goes along with the moved folder, so the old path is free for a second game.
        fs::rename(folder, temp.path / "moved");
        {
            const FolderLock second(folder);
            ASSERT_TRUE(second.Problem().empty() && !second.HeldElsewhere());
            store.SetInt("LevelNum", 9);
            store.Save();
            EXPECT_TRUE(store.CannotSave()) << "saving fails, as on a full disk";
            EXPECT_FALSE(fs::exists(folder / "settings.db"));
        }
        // The second game quit.
        store.Save();
        // The 9 from the failed save was kept and is written now. The end of the test reads it
        // back through a new store.
        EXPECT_FALSE(store.CannotSave());
        EXPECT_TRUE(FolderLock(folder).HeldElsewhere());
    }
    EXPECT_EQ(SettingsStore(folder).GetInt("LevelNum"), 9);
}

// A tilde counts only at the start: `~` is HOME and `~root` is that account's home. An unknown
// account stays as written, below the current folder.
TEST(DataFolder, IsReadAsAShellWouldReadIt) {
    const char* home = std::getenv("HOME");
    ASSERT_TRUE(home && *home == '/');
    const fs::path rootHome = getpwnam("root")->pw_dir;
    const struct {
        const char* written;
        fs::path meant;
    } cases[] = {
        {"~/saves", fs::path(home) / "saves"},
        {"~", home},
        {"~root/saves", rootHome / "saves"},
        {"~nobody-here-at-all/saves", fs::current_path() / "~nobody-here-at-all/saves"},
        {"saves/inner", fs::current_path() / "saves/inner"},
        {"/srv/saves", "/srv/saves"},
        {"/srv/~/saves", "/srv/~/saves"},
    };
    for (const auto& [written, meant] : cases) EXPECT_EQ(ResolveDataFolder(written), meant) << written;
}

}  // namespace
