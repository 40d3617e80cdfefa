/*
 * Writes small scripts into a temporary folder, plays them and checks the text the player returns;
 * a play that returns none reads as "passed". Each test gets its own fixture and so its own
 * folder.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "tests/support/TempFolder.h"
#include "tools/play/Player.h"

using testing::HasSubstr;

namespace {

class PlayScriptTest : public testing::Test {
protected:
    std::string Play(const std::string& name) {
        Album album;
        const PlayOptions options;
        return Player(options, album).Play(temp.path / name).value_or("passed");
    }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(temp.path / name) << text; }

    const TempFolder temp;
};

// Either used to hang the player until someone wrote to the fifo.
TEST_F(PlayScriptTest, AScriptThatIsNoRegularFileIsRefused) {
    ASSERT_EQ(mkfifo((temp.path / "fifo.play").c_str(), 0600), 0);
    EXPECT_THAT(Play("fifo.play"), HasSubstr("fifo.play:0: cannot be read: it is not a regular file"));
    ASSERT_EQ(mkfifo((temp.path / "Level1.play").c_str(), 0600), 0);
    // Solving brings in Level1.play from the same folder, so the refusal names that file and not
    // the script being played.
    Write("solves.play", "level Level1\nsolve\n");
    EXPECT_THAT(Play("solves.play"), HasSubstr("Level1.play:0: cannot be read: it is not a regular file"));
    EXPECT_THAT(Play("missing.play"), HasSubstr("missing.play:0: cannot be read"));
}

TEST_F(PlayScriptTest, AScriptTooLargeToBeOneIsRefusedBeforeItIsRead) {
    // Each line would take some thirty times its size once read.
    std::string huge;
    while (huge.size() <= (1 << 20)) huge += "wait 0\n";
    // The loop stops at the first size past 1048576: at 7 bytes a line that is 149797 lines, or
    // 1048579 bytes.
    Write("huge.play", huge);
    EXPECT_THAT(Play("huge.play"), HasSubstr("huge.play:0: expected a script of at most 1048576 bytes"));
}

TEST_F(PlayScriptTest, APositionOutsideTheOrderIsRefused) {
    for (const char* position : {"-1", "0", "106"}) {
        Write("position.play", fmt::format("position {}\nwait 0\n", position));
        EXPECT_THAT(Play("position.play"),
                    HasSubstr(fmt::format("position.play:1: expected a position from 1 to 105, found {}", position)));
    }
    // Both ends of the range must be accepted, and the script's last line checks that the position
    // was taken over.
    for (const char* position : {"1", "105"}) {
        Write("position.play", fmt::format("position {0}\nwait 0\nexpect position {0}\n", position));
        EXPECT_EQ(Play("position.play"), "passed") << position;
    }
}

}  // namespace
