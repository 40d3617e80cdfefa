/*
 * Moves through levels in a launched game and checks what that does to saved progress, attempt
 * counters and the win panel's buttons. The tests call LevelManager or a panel directly, so no
 * level has to be solved by touch. Values put into Saved() before a launch stand for what an
 * earlier run left behind. LevelManager::Instance and the scene are used only after a launch.
 */
#include "core/LevelKey.h"
#include "core/StateManager.h"
#include "tests/support/GameTest.h"
#include "ui/UIManager.h"
#include "ui/WinPanel.h"

using ProgressionTest = GameTest;

TEST_F(ProgressionTest, NextLevelMovesAndSaves) {
    // A save never lowers the best level, so no row asks for less than the one before left.
    const struct {
        // Finishing 93 goes back to the stored highest level, 30, while 83 and 105 go on to 1.
        // Finishing 83 lifts the highest from 80 to 83, but 84 with 30 stored leaves it at 30,
        // although 85 comes next.
        int finished, highest, next, highestAfter;
    } moves[] = {{1, 1, 2, 2},     {84, 30, 85, 30}, {93, 30, 30, 30}, {101, 30, 102, 30},
                 {105, 30, 1, 30}, {7, 40, 8, 40},   {83, 80, 1, 83},  {82, 83, 83, 83}};
    stage.Launch();
    for (const auto& [finished, highest, next, highestAfter] : moves) {
        SCOPED_TRACE(finished);
        Stored().SetInt("HighestNum", highest);
        LevelManager::Instance->SetToLevel(finished);
        LevelManager::Instance->NextLevel();
        // What a game killed at this moment would find.
        EXPECT_EQ(Saved().GetInt("LevelNum"), next);
        EXPECT_EQ(Saved().GetInt("HighestNum"), highestAfter);
        EXPECT_TRUE(Saved().GetBool(LevelKey("PassLevel", finished)));
        // A frame passes before the count, which must find one level under the root: the new one
        // without the finished one.
        stage.Frame();
        EXPECT_EQ(SceneRoot().Child("LevelRoot").ChildCount(), 1);
    }
    EXPECT_FALSE(Stored().HasKey("PassLevel0"));
}

TEST_F(ProgressionTest, AttemptsAreCountedUntilTheNextLevel) {
    stage.Launch();
    LevelManager& levels = *LevelManager::Instance;
    levels.RestartLevel();
    levels.RestartLevel();
    levels.NextLevel();
    levels.RestartLevel();
    stage.Launch();
    EXPECT_EQ(Stored().GetInt("RestartLevel1"), 3);
    EXPECT_EQ(Stored().GetInt("RestartLevel2"), 2);
    EXPECT_EQ(Stored().GetInt("RestartLevel3"), 1);
}

// Where the screen stacks the buttons they share their x, so exchanging it alone left them where they were.
TEST_F(ProgressionTest, TheButtonsTradePlacesInTheFifthNinthAndEleventhOfThirteenLevels) {
    for (const PixelSize screen : {PixelSize{750, 1334}, PixelSize{1080, 2160}, PixelSize{1440, 3360}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        stage.device.screen = screen;
        stage.Launch();
        const SceneObject next = SceneRoot().Find("WinPanel/NextLevel");
        const SceneObject tips = SceneRoot().Find("WinPanel/GetTipsBtn");
        // Both homes are taken at the first creation, which must be one without a trade.
        const Vec2 nextHome = next.Position();
        const Vec2 tipsHome = tips.Position();
        // If the two stood in the same place, a trade could not be told from staying put.
        ASSERT_GT(Length(nextHome - tipsHome), 1);
        std::vector<int> swapped;
        // Creation 1 is the launch itself, and each restart at the end of the body makes the next
        // one.
        for (int creation = 1; creation <= 20; ++creation) {
            const bool traded =
                Length(next.Position() - tipsHome) < 0.01f && Length(tips.Position() - nextHome) < 0.01f;
            if (traded) {
                swapped.push_back(creation);
            } else {
                EXPECT_LT(Length(next.Position() - nextHome), 0.01f) << creation;
            }
            LevelManager::Instance->RestartLevel();
        }
        // The pattern repeats after thirteen creations, so 5 comes round again as 5 + 13 = 18. The
        // next would be 9 + 13 = 22, past the twenty looked at.
        EXPECT_EQ(swapped, (std::vector{5, 9, 11, 18}));
    }
}

TEST_F(ProgressionTest, TheFirstRunKeepsWhatAnInterruptedOneLeft) {
    // Only two keys exist before the launch. The defaults must fill in the others without
    // replacing these.
    Saved().SetBool("Win7", true);
    Saved().SetInt("tipsnum", 5);
    stage.Launch();
    EXPECT_TRUE(Saved().GetBool("Win7"));
    EXPECT_EQ(Saved().GetInt("tipsnum"), 5);
    EXPECT_EQ(Saved().GetString("LookedAd105"), "False");
    EXPECT_EQ(Saved().GetInt("InterstitialCount"), 2);
}

TEST_F(ProgressionTest, EachWonTrickLevelOpensOneMoreCountedFromTheStoredProgress) {
    Saved().SetInt("TrickLevel", 86);
    LaunchAt(86);
    const auto winAndGoOn = [&] {
        // A win is staged by hand: the state is stopped, the panel shown and its button's handler
        // called.
        StateManager::Instance->gameState = GameState::Stop;
        UIManager::Instance->ShowPanel<WinPanel>();
        UIManager::Instance->GetPanel<WinPanel>()->onBtnClk();
    };
    winAndGoOn();
    EXPECT_EQ(Saved().GetInt("TrickLevel"), 87) << "after a relaunch, with the list not shown in this run";
    // Position 84 lies below the stored 87. Counting from the level played would give 85, but
    // counting from the stored value gives 87 + 1 = 88.
    LevelManager::Instance->SetToLevel(84);
    winAndGoOn();
    EXPECT_EQ(Saved().GetInt("TrickLevel"), 88) << "a replay of an open position opens one more as well";
    LevelManager::Instance->SetToLevel(20);
    winAndGoOn();
    EXPECT_EQ(Saved().GetInt("TrickLevel"), 88) << "a main level opens no trick level";
}
