/*
 * Checks how screen shapes are sorted into types, that a second manager gives way to the first,
 * and which sounds the two saved switches and repeated calls let through. The screen tests load
 * managers from small XML scenes into a bare engine, while the sound tests launch the whole game.
 */
#include "core/ScreenManager.h"
#include "core/SoundManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameTest.h"

using ManagersTest = EngineTest;
using SoundManagerTest = GameTest;

TEST_F(ManagersTest, ScreenShapesAtTheirBorders) {
    // By height over width, 2160 / 1080 = 2 is still Normal and 2220 / 1080, about 2.06, is
    // Narrow; 1.4 is Normal and 2048 / 1536, about 1.33, is Wide.
    const std::tuple<PixelSize, ScreenType, bool> screens[] = {{{1080, 2160}, ScreenType::Normal, false},
                                                               {{1080, 2220}, ScreenType::Narrow, true},
                                                               {{1080, 2268}, ScreenType::Narrow, false},
                                                               {{1000, 1400}, ScreenType::Normal, false},
                                                               {{1536, 2048}, ScreenType::Wide, false}};
    for (const auto& [size, type, isSamsung] : screens) {
        device.screen = size;
        Load("<ScreenManager/>");
        EXPECT_EQ(ScreenManager::Instance->screenType, type) << size.y;
        EXPECT_EQ(ScreenManager::Instance->isSamsung, isSamsung) << size.y;
    }
}

TEST_F(ManagersTest, ASecondManagerRemovesItself) {
    Load("<Object name='First'><ScreenManager/></Object><Object><ScreenManager/></Object>");
    Frames(1);
    EXPECT_EQ(root.ChildCount(), 1);
    EXPECT_EQ(ScreenManager::Instance->Object().Name(), "First");
}

TEST_F(SoundManagerTest, EachSwitchSilencesOnlyItsOwnSounds) {
    for (const bool music : {true, false}) {
        stage.game.reset();
        // The two rounds mirror each other, so a sound that obeys the wrong switch fails.
        Saved().SetInt(music ? "SoundEnable" : "MusicEnable", 0);
        Saved().SetInt(music ? "MusicEnable" : "SoundEnable", 1);
        stage.Launch();
        stage.Level()->Win();
        stage.Run(2);
        EXPECT_EQ(stage.device.sounds["music"].playing, music);
        EXPECT_EQ(stage.device.sounds["right"].playing, !music);
        EXPECT_EQ(stage.device.sounds["complete"].playing, !music);
    }
}

TEST_F(SoundManagerTest, OnlyTheCrossIsNotCutOffAndOnlyStoppingANonSoundIsAnError) {
    stage.Launch();
    SoundManager& sounds = *SoundManager::Instance;
    // No frame passes between the calls: both 1s start their sound, the second 2 is dropped, and
    // the unknown numbers are ignored without an error.
    for (const int which : {1, 1, 2, 2, 7, -1}) sounds.playClip(which, 1, false);
    EXPECT_EQ(stage.device.sounds["right"].plays, 2);
    EXPECT_EQ(stage.device.sounds["wrong"].plays, 1);
    EXPECT_TRUE(stage.errors.empty());
    sounds.stopClip(7);
    EXPECT_EQ(stage.errors.size(), 1u);
}
