#include "engine/canvas/Text.h"
#include "tests/support/GameTest.h"
#include "ui/UIManager.h"

// Panels are laid out in canvas units, which are the same on every screen, so one shape stands for all.
TEST_F(GameTest, EveryPanelTextFitsAndCanBeDrawnInEveryLanguage) {
    for (int language = 0; language <= static_cast<int>(DeviceLanguage::Other); ++language) {
        stage.device.language = static_cast<DeviceLanguage>(language);
        SCOPED_TRACE(LanguageName(stage.device.language));
        stage.Launch();
        const SceneObject canvas = SceneRoot().Child("UICanvas");
        for (const auto& panel : canvas.GetAll<UIPanel>()) panel->Show();
        stage.Frame();
        for (const auto& text : canvas.GetAll<Text>()) {
            EXPECT_TRUE(text->Layout().Fits()) << text->text;
            EXPECT_EQ(MissingCharacters(text->text, stage.device.language), "") << text->text;
        }
    }
}
