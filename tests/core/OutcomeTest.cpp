/*
 * Checks that a level is decided only once, and that a level which has been replaced changes
 * nothing for the next. The fixture launches at level 3 and keeps a reference to it; the tests
 * call its outcomes directly, then let time run to see which panels, crosses and restarts come of
 * them.
 */
#include "core/StateManager.h"
#include "interaction/BaseController.h"
#include "tests/support/GameTest.h"

class OutcomeTest : public GameTest {
protected:
    OutcomeTest() {
        stage.faults.adLoad = true;
        LaunchAt(3);
        level = stage.Level();
    }

    // The stored count stands at 2 until a win is shown, so a stored 3 gives 1.
    int Interstitials() const { return Stored().GetInt("InterstitialCount") - 2; }

    void ExpectAnUntouchedLevel() {
        // Three seconds outlast the delays of up to two seconds that the tests ask for.
        stage.Run(3);
        EXPECT_FALSE(stage.Level()->IsDecided());
        EXPECT_FALSE(stage.Find("WinPanel") || stage.Find("InfoPanel/Right"));
        EXPECT_TRUE(StateManager::IsPlaying());
    }

    Ref<BaseLevel> level;
};

TEST_F(OutcomeTest, AWinStopsTheInputAndIsFinal) {
    stage.device.Press(0, Camera::WorldToScreen(stage.Find("Girl").ToWorld({0, 0.5f})));
    stage.Frame();
    const auto held = stage.Find("Girl").Get<BaseController>();
    ASSERT_TRUE(held->isSelected);
    level->Win();
    EXPECT_FALSE(held->isSelected || StateManager::IsPlaying());
    EXPECT_TRUE(Stored().GetBool("Win3"));

    level->Fail(0.1f);
    level->RestartAfter(0.1f);
    level->Win();
    // The panel is due between 0.95 + 0.5 = 1.45 and 1.55 seconds after the win.
    stage.Run(0.95f);
    EXPECT_EQ(Interstitials(), 0);
    stage.Run(0.5f);
    EXPECT_FALSE(stage.Find("WinPanel"));
    stage.Run(0.1f);
    EXPECT_TRUE(stage.Find("WinPanel"));
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_EQ(stage.Crosses() + stage.Restarts(), 0);
    EXPECT_EQ(stage.device.sounds["right"].plays, 1);
}

TEST_F(OutcomeTest, AFailureRestartsOnceAndIsFinal) {
    level->Fail(1);
    level->Fail(2);
    level->Win();
    ExpectAnUntouchedLevel();
    EXPECT_EQ(stage.Crosses(), 1);
    EXPECT_EQ(stage.Restarts(), 1);
    EXPECT_FALSE(Stored().GetBool("Win3"));
}

TEST_F(OutcomeTest, APlainCrossDecidesNothingAndAClaimDoes) {
    level->ShowWrong();
    // The claim reserves the outcome: failures are turned down from here on, while Win still goes
    // through.
    EXPECT_TRUE(level->ClaimWin());
    EXPECT_FALSE(level->ClaimFailure());
    level->Fail(0);
    stage.Run(2);
    EXPECT_FALSE(stage.Find("WinPanel") || stage.Find("InfoPanel/Wrong"));
    level->Win();
    stage.Run(2);
    EXPECT_TRUE(stage.Find("WinPanel"));
}

TEST_F(OutcomeTest, AReplacedLevelDecidesNothingForItsSuccessor) {
    const std::function<void(BaseLevel&)> befores[] = {
        [](BaseLevel&) {},
        [](BaseLevel& old) { old.ClaimWin(); },
        [](BaseLevel& old) { old.RestartAfter(1); },
        [](BaseLevel& old) { old.After(1, [&old] { old.Win(); }); },
    };
    for (const auto& before : befores) {
        // Gives the index of the case, which works only because `before` is a reference into the
        // array.
        SCOPED_TRACE(&before - befores);
        level = stage.Level();
        before(*level);
        LevelManager::Instance->SetToLevel(4);
        level->Fail(0);
        level->Win();
        ExpectAnUntouchedLevel();
    }
    EXPECT_FALSE(Stored().GetBool("Win4"));
    EXPECT_EQ(stage.Crosses() + stage.Restarts(), 0);
}

TEST_F(OutcomeTest, ANewLevelClearsAWinOnItsWayOrOnTheScreen) {
    for (const float seconds : {0.5f, 2.f}) {
        stage.Level()->Win();
        stage.Run(seconds);
        LevelManager::Instance->RestartLevel();
        StateManager::Set(GameState::Playing);
        ExpectAnUntouchedLevel();
    }
    // Only the round of two seconds got as far as the panel, so one was counted.
    EXPECT_EQ(Interstitials(), 1);
}
