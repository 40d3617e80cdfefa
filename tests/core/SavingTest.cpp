/*
 * Checks what becomes of progress when the data folder cannot be written, or when the store is
 * damaged, missing or cut short by a kill. Most tests play a few levels, spoil the files between
 * two runs, launch again, and then read the level numbers and the notice card. Resetting
 * stage.game ends a run in good order, while SIGKILL in a forked child runs no destructors and
 * leaves the files as they were at that moment. Files are spoiled only while no game is running on
 * them.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <limits>

#include "core/LevelKey.h"
#include "engine/canvas/Text.h"
#include "tests/support/GameTest.h"
#include "ui/MainPanel.h"
#include "ui/TrickInterfacePanel.h"
#include "ui/UIManager.h"

namespace {

namespace fs = std::filesystem;

/// The data folder cannot be made while a file stands in its place.
class SavingTest : public GameTest {
protected:
    // This runs before the test body, so the first launch already meets the obstacle. Removing the
    // file later is all it takes to make saving possible.
    SavingTest() { std::ofstream(folder()) << "in the way"; }

    const fs::path& folder() const { return stage.options.engine.dataFolder; }

    /// Plays for that long, counting how often the notice card comes up.
    int NoticesWithin(float seconds) {
        int comings = 0;
        // A card that is already up is not counted. Only a change from absent to present adds one,
        // so a card that stays for the whole time gives 0.
        bool up = static_cast<bool>(stage.Find("NoticeCard"));
        // Rounding keeps a product that falls just short of a whole number from losing a frame.
        for (long frame = std::lround(seconds * FramesPerSecond); frame > 0; --frame) {
            stage.Frame();
            const bool now = static_cast<bool>(stage.Find("NoticeCard"));
            comings += now && !up ? 1 : 0;
            up = now;
        }
        return comings;
    }
};

TEST_F(SavingTest, ProgressThatCannotBeSavedIsKeptToldOnceAndWrittenWhenItCanBe) {
    stage.Launch();
    ASSERT_TRUE(stage.Find("NoticeCard")) << "at once";
    EXPECT_EQ(stage.Find("NoticeCard").Child("NoticeText").Get<Text>()->text, "Progress cannot be saved right now");
    // The card of the launch is still up here, so 0 means that no second one came after it.
    EXPECT_EQ(NoticesWithin(6), 0);
    EXPECT_FALSE(stage.Find("NoticeCard")) << "it goes by itself";
    // Each step tries to save and fails again. Three steps from level 1 lead to level 4, which is
    // held in memory alone.
    for (int level = 1; level <= 3; ++level) {
        LevelManager::Instance->NextLevel();
        EXPECT_EQ(NoticesWithin(6), 0) << "once is enough";
    }
    EXPECT_EQ(LevelManager::LevelNumber(), 4);

    fs::remove(folder());
    // One more step has to write everything held back so far, not just its own change. PassLevel3
    // was set while no save could succeed.
    LevelManager::Instance->NextLevel();
    EXPECT_EQ(Saved().GetInt("LevelNum"), 5);
    EXPECT_EQ(Saved().GetInt("HighestNum"), 5);
    EXPECT_TRUE(Saved().GetBool("PassLevel3"));
    EXPECT_EQ(Saved().GetString("Win105"), "False") << "the first-run defaults too";
}

TEST_F(SavingTest, QuittingWritesEverythingOnceTheFolderCanBeWritten) {
    stage.Launch();
    LevelManager::Instance->NextLevel();
    LevelManager::Instance->NextLevel();
    // The folder becomes possible only after the last level change, so ending the game is what has
    // to write level 1 + 2 = 3.
    fs::remove(folder());
    stage.game.reset();
    EXPECT_EQ(Saved().GetInt("LevelNum"), 3);
    EXPECT_EQ(Saved().GetInt("DataSave"), 1);
}

TEST_F(GameTest, ADamagedStoreIsToldOfOnceAndItsProgressKept) {
    stage.Launch();
    LevelManager::Instance->NextLevel();
    LevelManager::Instance->NextLevel();
    // The game must end first, or its open store could still write to the file that is about to be
    // spoiled.
    stage.game.reset();
    const fs::path file = stage.options.engine.dataFolder / "settings.db";
    // A plain fstream opens for reading and writing without truncating, so only the first 100
    // bytes change and the rest of the file stays.
    std::fstream(file).seekp(0) << std::string(100, 'x');

    stage.Launch();
    ASSERT_TRUE(stage.Find("NoticeCard"));
    EXPECT_EQ(stage.Find("NoticeCard").Child("NoticeText").Get<Text>()->text,
              "Saved progress was damaged;\nall that could be read is kept");
    EXPECT_EQ(LevelManager::LevelNumber(), 3);
    EXPECT_EQ(LevelManager::GetHeighestLevelNum(), 3);
    EXPECT_TRUE(fs::exists(file.string() + ".damaged"));
}

TEST_F(GameTest, DamageIsToldOfAtTheNextStartWhenTheStartThatFoundItWasKilledFirst) {
    LaunchAt(1);
    LevelManager::Instance->NextLevel();
    LevelManager::Instance->NextLevel();
    stage.game.reset();
    const fs::path folder = stage.options.engine.dataFolder;
    std::fstream(folder / "settings.db").seekp(0) << std::string(100, 'x');
    // It sets the damaged file aside, carries what it read into a new one, and is killed before its first frame.
    if (const pid_t start = fork(); start == 0) {
        const SettingsStore store(folder);
        raise(SIGKILL);
    } else {
        // Waiting makes sure that the child is dead and has let go of the files before the parent
        // looks at them.
        waitpid(start, nullptr, 0);
    }
    ASSERT_TRUE(fs::exists(folder / "settings.db.damaged"));

    // The first round ends after half a second with the card still up, so the second must show it
    // again. Its five seconds are enough for the notice to count as told, and the launch after the
    // loop shows none.
    for (const float shown : {0.5f, 5.0f}) {
        stage.Launch();
        ASSERT_TRUE(stage.Find("NoticeCard"));
        EXPECT_EQ(stage.Find("NoticeCard").Child("NoticeText").Get<Text>()->text,
                  "Saved progress was damaged;\nall that could be read is kept");
        EXPECT_EQ(LevelManager::LevelNumber(), 3);
        // Ended while the card is up, the game tells again at its next start.
        stage.Run(shown);
        stage.game.reset();
    }
    stage.Launch();
    EXPECT_FALSE(stage.Find("NoticeCard")) << "told once the card has been shown";
}

TEST_F(GameTest, ALevelReachedIsInTheFileItselfWhenItsLogIsLost) {
    const fs::path file = stage.options.engine.dataFolder / "settings.db";
    // Both ways lose whatever stood in the log alone. Opening a fifo to read also blocks until a
    // writer comes, so a start that opened it plainly would hang.
    const std::pair<const char*, std::function<void(const fs::path&)>> losses[] = {
        {"deleted", [](const fs::path& side) { fs::remove(side); }},
        {"a fifo in its place", [](const fs::path& side) { fs::remove(side), mkfifo(side.c_str(), 0600); }},
    };
    for (const auto& [name, lose] : losses) {
        SCOPED_TRACE(name);
        LaunchAt(46);
        // The game ends before the fork, so that the child does not inherit an open store that the
        // parent uses too.
        stage.game.reset();
        if (const pid_t game = fork(); game == 0) {
            stage.Launch();
            for (int level = 0; level < 3; ++level) LevelManager::Instance->NextLevel();
            // No destructor runs, so only what the level changes themselves wrote can still be
            // there.
            raise(SIGKILL);
        } else {
            waitpid(game, nullptr, 0);
        }
        for (const char* side : {"-wal", "-shm"}) lose(file.string() + side);

        stage.Launch();
        // The child started at 46 and moved on three times: 46 + 3 = 49.
        EXPECT_EQ(LevelManager::LevelNumber(), 49);
        EXPECT_EQ(LevelManager::GetHeighestLevelNum(), 49);
        stage.game.reset();
        // The folder is emptied so that the second round cannot pass on what the first one left.
        for (const auto& entry : fs::directory_iterator(file.parent_path())) fs::remove(entry.path());
    }
}

TEST_F(GameTest, AStoreThatIsGoneOrEmptyTakesItsCopysProgressAndTellsOfIt) {
    const fs::path file = stage.options.engine.dataFolder / "settings.db";
    // An empty file still exists, so checking for the file's presence alone would miss the second
    // case.
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"deleted", [&] { fs::remove(file); }},
        {"emptied", [&] { fs::resize_file(file, 0); }},
    };
    for (const auto& [name, lose] : losses) {
        SCOPED_TRACE(name);
        LaunchAt(1);
        LevelManager::Instance->NextLevel();
        LevelManager::Instance->NextLevel();
        stage.game.reset();
        lose();

        stage.Launch();
        ASSERT_TRUE(stage.Find("NoticeCard"));
        // Nothing of it was damaged: it was gone, or held nothing.
        EXPECT_EQ(stage.Find("NoticeCard").Child("NoticeText").Get<Text>()->text,
                  "Saved progress was missing,\nso it was restored from its copy");
        EXPECT_EQ(LevelManager::LevelNumber(), 3);
        EXPECT_EQ(LevelManager::GetHeighestLevelNum(), 3);
        // Until the card has stood its time, the store keeps it to tell.
        stage.Run(5);
        stage.game.reset();
        stage.Launch();
        EXPECT_FALSE(stage.Find("NoticeCard")) << "told once";
        stage.game.reset();
    }
}

TEST_F(GameTest, ADamagedStoreOfWhichNothingCouldBeReadSaysTheGameStartsAfresh) {
    stage.Launch();
    LevelManager::Instance->NextLevel();
    stage.game.reset();
    const fs::path file = stage.options.engine.dataFolder / "settings.db";
    // With the copy gone and the file replaced from its first byte to its last, there is nothing
    // left to restore from. The start is therefore at level 1, although level 2 had been reached.
    fs::remove(file.string() + ".backup");
    std::ofstream(file) << std::string(5000, 'x');

    stage.Launch();
    ASSERT_TRUE(stage.Find("NoticeCard"));
    EXPECT_EQ(stage.Find("NoticeCard").Child("NoticeText").Get<Text>()->text,
              "Saved progress could not be read;\nthe game starts afresh");
    EXPECT_EQ(LevelManager::LevelNumber(), 1);
}

TEST_F(GameTest, SavesInTheLogThatCannotBeReadAreToldOf) {
    const fs::path folder = stage.options.engine.dataFolder;
    // A game killed before its log reached the file.
    if (const pid_t game = fork(); game == 0) {
        // The store is used without a game here, and the kill keeps its destructor from closing it
        // in good order.
        SettingsStore store(folder);
        for (int level = 2; level <= 4; ++level) {
            store.SetInt("LevelNum", level);
            store.Save();
        }
        raise(SIGKILL);
    } else {
        waitpid(game, nullptr, 0);
    }
    // A disk that takes no write cannot take the log's saves into the file, and cannot be read with them.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // A soft limit of zero makes writes to files fail. The hard limit is kept, because an ordinary
    // process could not raise it again.
    const rlimit none{0, before.rlim_max};
    // By default SIGXFSZ ends the process at the first refused write. Ignored, it lets the write
    // fail with an error that the store can handle.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &none);
    stage.Launch();
    // The limit is lifted before the first check, since a failing ASSERT returns at once and would
    // leave later tests unable to write.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
    ASSERT_TRUE(stage.Find("NoticeCard"));
    EXPECT_EQ(stage.Find("NoticeCard").Child("NoticeText").Get<Text>()->text,
              "Newer progress cannot be read or saved right now");
}

TEST_F(GameTest, StoredCountersAtTheEndsOfTheirRangeCountOn) {
    {
        // The inner scope closes this store before the game opens the same folder.
        SettingsStore store(stage.options.engine.dataFolder);
        for (const char* key : {"tipsnum", "WatchVideoNum", "InterstitialCount", "TrickLevel", "All_AD"}) {
            store.SetInt(key, std::numeric_limits<int>::max());
        }
    }
    LaunchAt(5);
    // The counters stand at the largest int, where adding one would overflow, which is undefined
    // for signed numbers. They must end at SettingsStore::Largest and not wrap to a negative
    // value.
    stage.Find("MainPanel").Get<MainPanel>()->EarnTip();
    MainPanel::CountWatchedVideo();
    LevelManager::Instance->ShowInterstitialAfterWin();
    TrickInterfacePanel::HighLevel();
    stage.Run(1);
    for (const char* key : {"tipsnum", "WatchVideoNum", "InterstitialCount", "TrickLevel"}) {
        EXPECT_EQ(Saved().GetInt(key), SettingsStore::Largest) << key << " stays as far on as the game counts";
    }
    EXPECT_GT(Saved().GetInt("All_AD"), 0);

    stage.game.reset();
    // The temporary store closes at the end of this statement, before the launch reads the value.
    // The panel must come up even with a count as far below zero as an int goes.
    SettingsStore(stage.options.engine.dataFolder).SetInt("TrickLevel", std::numeric_limits<int>::min());
    stage.Launch();
    UIManager::Instance->ShowPanel<TrickInterfacePanel>();
    stage.Run(1);
    EXPECT_TRUE(stage.Find("TrickInterfacePanel"));
}

TEST(ProgressTest, OnlyTheGamesProgressOnlyGrows) {
    // A known beginning is not enough. Win12 grows, but Win has no number, Win1a goes on after it,
    // and Winner continues with letters. PassLevelNum counts with 5 and 10, but not with 7.
    const std::pair<std::string_view, bool> keys[] = {
        {"HighestNum", true},    {"PassLevelNum5", true},  {"PassLevelNum10", true}, {"Win12", true},
        {"Tip1", true},          {"NextLevel105", true},   {"PassLevel3", true},     {"LookedAd101", true},
        {"TllumeLevel3", false}, {"RestartLevel3", false}, {"LevelNum", false},      {"tipsnum", false},
        {"Win", false},          {"Win1a", false},         {"PassLevelNum7", false}, {"Winner", false},
    };
    for (const auto& [key, grows] : keys) EXPECT_EQ(OnlyGrows(key), grows) << key;
}

}  // namespace
