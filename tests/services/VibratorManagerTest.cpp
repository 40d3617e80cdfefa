/*
 * Counts the device's vibrations and reads the haptics events to check the vibration switch, the
 * repeat interval and the button that flips the switch. The switch is a stored setting, so it
 * holds across a launch.
 */
#include "services/VibratorManager.h"

#include "engine/canvas/Button.h"
#include "engine/scene/Templates.h"
#include "tests/services/ServicesTest.h"
#include "ui/UIManager.h"

namespace {

using namespace testing;
using VibratorManagerTest = ServicesTest;

TEST_F(VibratorManagerTest, TheSwitchLastsAndSilencesAllButContinuousVibration) {
    Settle();
    UIManager::Instance->ShowWrong();
    UIManager::Instance->ShowRight();
    VibratorManager::Switch();
    stage.Launch();
    UIManager::Instance->ShowWrong();
    VibratorManager::StartContinuousVibration(1, 1, 1.5f);
    EXPECT_THAT(Told({sdk::Channel::Haptics}), ElementsAre("Failure {}", "Success {}", StartsWith("Continuous")));
    // Failure, Success and the continuous one. The second ShowWrong, with the switch off, adds
    // nothing.
    EXPECT_EQ(stage.device.vibrations, 3);
}

TEST_F(VibratorManagerTest, ABrokenMotorIsOnlyLogged) {
    stage.faults.haptics = true;
    Settle();
    VibratorManager::Trigger(HapticKind::HeavyImpact);
    EXPECT_THAT(log, ElementsAre(StartsWith("Error:")));
}

TEST_F(VibratorManagerTest, UpdateTriggerKeepsItsInterval) {
    Settle();
    for (int frame = 0; frame < 110; ++frame, stage.Frame()) VibratorManager::UpdateTrigger(HapticKind::Warning, 0.5f);
    // Four vibrations half a second apart span 1.5 s, and the 110 calls end before a fifth.
    EXPECT_EQ(stage.device.vibrations, 4);
}

TEST_F(VibratorManagerTest, TheButtonShowsTheSwitchAndIsFeltOnlyWhenTurningOn) {
    Settle();
    const XmlFile file("button", R"(<Object><Image sprite="marks/circle"/><Button/>
        <VibratorBtnUI vibratorOnSprite="marks/tick" vibratorOffSprite="marks/cross"/></Object>)");
    const SceneObject button = Instantiate(file, SceneRoot().Child("UICanvas"));
    stage.Frame();
    // The switch starts on. The first click turns it off without a vibration, the second turns it
    // on and gives the one counted below.
    for (const char* sprite : {"tick", "cross"}) {
        EXPECT_THAT(button.GetSprite()->name, EndsWith(sprite));
        EXPECT_EQ(stage.device.vibrations, 0);
        button.Get<Button>()->Clicked();
    }
    EXPECT_EQ(stage.device.vibrations, 1);

    button.Destroy();
    stage.Frame();
    // The button is gone, so the switch must no longer call into it.
    EXPECT_NO_THROW(VibratorManager::Switch());
}

}  // namespace
