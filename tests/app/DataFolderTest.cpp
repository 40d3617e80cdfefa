#include "app/DataFolder.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class DataFolderTest : public testing::Test {
protected:
    const TempFolder temp;
    /// Not made yet: the game makes it.
    const fs::path folder = temp.path / "saves here";
};

TEST_F(DataFolderTest, OneGameHoldsAFolderUntilItEndsHoweverItEnds) {
    {
        const FolderLock first(folder);
        EXPECT_FALSE(first.HeldElsewhere());
        EXPECT_TRUE(FolderLock(folder).HeldElsewhere());
        EXPECT_FALSE(FolderLock(folder / "other").HeldElsewhere());
    }
    EXPECT_FALSE(FolderLock(folder).HeldElsewhere()) << "a game that quit lets go";

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t game = fork();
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
    waitpid(game, nullptr, 0);
    EXPECT_FALSE(FolderLock(folder).HeldElsewhere()) << "a killed game lets go";
    close(ready[0]);
    close(ready[1]);
}

TEST_F(DataFolderTest, NothingDoneInTheFolderLetsASecondGameIn) {
    const FolderLock first(folder);
    ASSERT_TRUE(first.Problem().empty()) << first.Problem();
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
        Kind kind;
        mode_t mode;
        bool others;
        const char* problem;  ///< Empty if it is held; then `after` is its mode.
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
        chmod(folder.c_str(), 0700);
    }
    fs::remove_all(folder);
    std::ofstream(folder) << "a file";
    const FolderLock onAFile(folder);
    EXPECT_THAT(onAFile.Problem(), testing::HasSubstr("not a folder"));
    EXPECT_FALSE(onAFile.Missing());
    // A folder that cannot be made holds nothing, so the game plays on and says that saving fails.
    const FolderLock underAFile(folder / "data");
    EXPECT_TRUE(underAFile.Missing());
    EXPECT_THAT(underAFile.Problem(), testing::HasSubstr("cannot be made"));
}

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
