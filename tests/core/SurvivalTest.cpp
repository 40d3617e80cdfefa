/*
 * Checks that killing the game at random moments loses no saved progress, and that a broken
 * resource file leads to an error naming it and not to a crash. In the first part a forked child
 * plays by touch and reports a stored count through a pipe, which the parent compares from round
 * to round. In the second, level and template files are changed at random and each is launched on
 * a stage of its own. The generators keep their default seed, so every run draws the same numbers.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "tests/support/GameTest.h"
#include "tools/play/Place.h"
#include "tools/play/Script.h"

namespace {

using testing::HasSubstr;

/// Wins level after level by touch. After each it reports a count that the game has saved by then.
[[noreturn]] void PlayUntilKilled(Stage& stage, int report) try {
    stage.faults.adLoad = true;
    stage.Launch();
    // A kill damages nothing, so a card that says otherwise would be false.
    if (Stored().WasDamaged()) _exit(1);
    // A distance of zero makes this a tap, as for the button below. The frames in between let the
    // game see the press and the move before the finger lifts.
    const auto swipe = [&](const char* name, Vec2 distance) {
        const Vec2 start = Place(stage, name).PixelsToPress();
        stage.device.Press(0, start);
        stage.Frame();
        stage.device.Move(0, start + distance);
        stage.Frame();
        stage.device.Lift(0);
    };
    while (true) {
        const int saved = Stored().GetInt("InterstitialCount");
        // A write this small goes into a pipe whole, so a kill cannot leave half a number for the
        // parent to read.
        if (write(report, &saved, sizeof saved) < 0) _exit(1);
        swipe("Window", {-150, 0});
        stage.Run(2.5f);
        swipe("WinPanel/NextLevel", {});
        stage.Run(0.1f);
    }
} catch (...) {
    // Leaving by _exit keeps the child from returning into the test runner it was forked with.
    _exit(1);
}

TEST_F(GameTest, KeepsAllItHadSavedWhenKilledAtAnyMoment) {
    Saved().SetInt("HasEvaluate", 1);
    Saved().SetInt("isFirstShow", 1);
    std::mt19937 random;
    int reported = 0;
    // All rounds share one data folder, so each start must find at least the last count that the
    // round before reported.
    for (int round = 0; round < 200; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        if (game == 0) PlayUntilKilled(stage, ends[1]);
        // If the parent kept its copy of the write end, the loop that drains the pipe would never
        // see its end after the child's death.
        close(ends[1]);

        int atStart = -1;
        // This read waits until the child has launched and reported, so the kill falls in play.
        // The pause that follows is shorter than 20 ms.
        const bool started = read(ends[0], &atStart, sizeof atStart) > 0;
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        // A child that gave up through _exit(1) ended without a signal, so a failed start or a
        // false damage report shows here.
        ASSERT_TRUE(started && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;
        ASSERT_GE(atStart, reported) << "round " << round;

        // Starting from atStart matters when the child wrote nothing more. The read that meets the
        // end of the pipe leaves the last count as it is.
        for (reported = atStart; read(ends[0], &reported, sizeof reported) > 0;) continue;
        close(ends[0]);
    }
    EXPECT_FALSE(exists(stage.options.engine.dataFolder / "settings.db.damaged"));
}

/// What the game logs when it starts at a level with one of its files changed.
std::string ErrorAfter(const std::string& level, const std::string& file,
                       const std::function<void(std::string&)>& mutate) {
    std::ostringstream original;
    original << std::ifstream(Resources::DefaultFolder() / file).rdbuf();
    std::string text = original.str();
    mutate(text);

    Stage stage;
    stage.StartAtLevel(level);
    // The changed text has to be in place before the launch, which is when errors in it can first
    // show.
    stage.ReplaceResource(file, text);
    try {
        stage.Launch();
        stage.Run(0.2f);
        stage.game->engine.Draw();
    } catch (const std::exception& failure) {
        // A failure in play, or a start that refuses an empty template.
        return failure.what();
    }
    // An empty answer means that nothing was thrown. Garbled files may end either way, so their
    // result is ignored and only a crash would fail.
    return "";
}

TEST(Mutation, ABrokenFileIsNamedAndNoChangeCrashes) {
    std::mt19937 random;
    // At least four characters go: of 100, the remainder by 97 keeps at most 96. That is more than
    // a trailing newline.
    const auto truncate = [&](std::string& text) { text.resize(random() % (text.size() - 3)); };
    // The x goes in front of the last equals sign that a quote follows, so size="4" would become
    // sizex="4".
    const auto misspell = [](std::string& text) { text.insert(text.rfind("=\""), "x"); };
    const auto garble = [&](std::string& text) {
        // Digits and signs leave the XML well-formed and reach the components.
        for (int i = 0; i < 12; ++i) {
            const auto at = text.find_first_of("0123456789", random() % text.size());
            // No digit may follow the chosen place, and then this round changes nothing. Zero
            // stands twice among the five, so it is drawn about twice as often as the others.
            if (at != std::string::npos) text[at] = "0099-"[random() % 5];
        }
    };
    for (const std::string& id : LevelIds()) {
        const std::string file = "Level/" + id + ".xml";
        EXPECT_THAT(ErrorAfter(id, file, truncate), HasSubstr(file));
        EXPECT_THAT(ErrorAfter(id, file, misspell), HasSubstr(file));
        ErrorAfter(id, file, garble);
    }
    for (int i = 0; i < 10; ++i) {
        EXPECT_THAT(ErrorAfter("Level1", "Xml/Zephyrix.xml", truncate), HasSubstr("Zephyrix.xml"));
        ErrorAfter("Level1", "Xml/Zephyrix.xml", garble);
    }
}

}  // namespace
