/*
 * Checks how the event log treats the file system: the permissions it gives its folders and file,
 * and what it does when something other than a plain file stands in the file's place. The tests
 * prepare the folder, write an event through a short-lived log, and look at the disk once that log
 * is gone. The folder is created by the log unless a test has made it first.
 */
#include "sdk/local/EventLog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class EventLogTest : public testing::Test {
protected:
    // Must be declared before the folder, whose initial value is built from this path.
    const TempFolder temp;
    /// Not made yet: the game makes it.
    const fs::path folder = temp.path / "events";
};

TEST_F(EventLogTest, TheEventsAreThePlayersAlone) {
    // With this mask new files would be readable by everyone, so the narrow permissions below can
    // only come from the log itself. The mask belongs to the whole process and is put back at the
    // end.
    const mode_t before = umask(022);
    {
        sdk::EventLog log(folder / "inner", {});
        log.Write({sdk::Channel::Ads, "shown", {}});
    }
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(folder / "inner").permissions(), fs::perms::owner_all);
    const fs::path file = folder / "inner/events.log";
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Widens the permissions on purpose: merely opening the log again must narrow them.
    fs::permissions(file, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    sdk::EventLog(folder / "inner", {});
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write)
        << "as an earlier version left it";
    umask(before);
}

TEST_F(EventLogTest, AFifoInTheLogsPlaceStopsNothing) {
    fs::create_directories(folder);
    mkfifo((folder / "events.log").c_str(), 0600);
    // Opening a FIFO for writing can block until somebody reads it. In a child that would end by
    // the alarm after ten seconds, and the parent would see a signal instead of a normal exit.
    const pid_t child = fork();
    if (child == 0) {
        alarm(10);
        sdk::EventLog log(folder, {});
        log.Write({sdk::Channel::Ads, "shown", {}});
        log.Flush();
        // Leaves without running destructors, so the child does not clean up the fixture it shares
        // with its parent.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(fs::is_fifo(folder / "events.log")) << "it is left as it is";
}

TEST_F(EventLogTest, ALinkInTheLogsPlaceIsNotFollowed) {
    fs::create_directories(folder);
    const fs::path elsewhere = temp.path / "someone else's";
    std::ofstream(elsewhere) << "theirs\n";
    // Others may read this file, so a narrowing of permissions through the link would show as well
    // as a written line.
    fs::permissions(elsewhere, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    fs::create_symlink(elsewhere, folder / "events.log");
    {
        sdk::EventLog log(folder, {});
        log.Write({sdk::Channel::Ads, "shown", {}});
    }
    std::string text;
    std::getline(std::ifstream(elsewhere), text, '\0');
    EXPECT_EQ(text, "theirs\n");
    EXPECT_EQ(fs::status(elsewhere).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    EXPECT_TRUE(fs::is_symlink(folder / "events.log"));

    fs::remove(folder / "events.log");
    // The link now points at nothing, where opening it to create a file would make one at its
    // target.
    fs::create_symlink(temp.path / "nowhere", folder / "events.log");
    sdk::EventLog(folder, {}).Write({sdk::Channel::Ads, "shown", {}});
    EXPECT_FALSE(fs::exists(temp.path / "nowhere")) << "a dangling link makes no file where it points";
}

}  // namespace
