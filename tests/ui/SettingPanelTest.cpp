/*
 * Presses setting buttons by name on a launched stage and reads the saved value after each press,
 * with no frame in between.
 */
#include "tests/support/GameTest.h"
#include "ui/SettingPanel.h"
#include "ui/UIManager.h"

using SettingPanelTest = GameTest;

TEST_F(SettingPanelTest, EachSwitchIsKeptTheMomentItIsPressed) {
    stage.Launch();
    UIManager::Instance->ShowPanel<SettingPanel>();
    SettingPanel& panel = *UIManager::Instance->GetPanel<SettingPanel>();
    const std::pair<const char*, const char*> switches[] = {
        {"SOn", "SoundEnable"}, {"MOn", "MusicEnable"}, {"VOn", "VibratorEnable"}};
    // With 1 as the fallback, a key that was never written fails the check for 0.
    for (const auto& [button, key] : switches) {
        panel.OnBtnClick(button);
        // What a game killed at this moment would find.
        EXPECT_EQ(Saved().GetInt(key, 1), 0) << key;
    }
    panel.OnBtnClick("SOff");
    EXPECT_EQ(Saved().GetInt("SoundEnable"), 1);
}
