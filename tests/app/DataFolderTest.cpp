#include "app/DataFolder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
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
