#include <fmt/core.h>

#include <gtest/gtest.h>

#include <set>

#include "core/LanguageManager.h"
#include "core/LevelManager.h"
#include "core/LevelOrder.h"
#include "engine/Runtime.h"
#include "engine/canvas/Text.h"
#include "tools/play/Script.h"
#include "tools/play/Stage.h"

namespace {

/// The data folder links to the sources.
std::filesystem::path Templates() { return canonical(Resources::DefaultFolder() / "Level"); }

void ExpectReadable(std::string_view textObject, int id, DeviceLanguage language) {
    Text& text = *SceneRoot().Child(textObject).Get<Text>();
    text.text = LanguageManager::String(id);
    SCOPED_TRACE(fmt::format("string {} in {}: {}", id, LanguageName(language), text.text));
    EXPECT_NE(text.text, "");
    EXPECT_EQ(MissingCharacters(text.text, language), "");
    EXPECT_TRUE(text.Layout().Fits());
}

}  // namespace

TEST(ContentTest, EveryTemplateRunsAndHasASolution) {
    ASSERT_FALSE(LevelIds().empty());
    for (const std::string& id : LevelIds()) {
        SCOPED_TRACE(id);
        EXPECT_NO_THROW({
            Stage stage;
            stage.StartAtLevel(id);
            stage.Launch();
            stage.Run(1);
            EXPECT_TRUE(stage.Level());

            const auto script = ReadScript(Templates() / "../../tests/play" / (LevelClass(id) + ".play"));
            EXPECT_EQ(std::ranges::count(script, std::vector<std::string>{"solution"}, &Command::words), 1);
        });
    }
}

TEST(ContentTest, EveryQuestionAndHintIsReadableInEveryLanguage) {
    for (int i = 0; i < static_cast<int>(DeviceLanguage::Other); ++i) {
        Stage stage;
        stage.device.language = static_cast<DeviceLanguage>(i);
        stage.Launch();
        for (const std::string& id : LevelIds()) {
            const int number = std::stoi(id.substr(std::size("Level") - 1));
            ExpectReadable("Question", 3 * number - 2, stage.device.language);
            ExpectReadable("TipsPanel/TipsText", 3 * number - 1, stage.device.language);
        }
    }
}

// The code knows the places by number (LevelManager.h): the main sequence, the trick mode, the spare places and the
// special levels, after which play starts over because the order ends there. A new level takes a place; a longer order
// moves those numbers, the first-run keys (DataManager) and this count together.
TEST(ContentTest, TheOrderFillsEveryPlaceWithADistinctTemplate) {
    Stage stage;
    stage.Launch();
    const std::vector<std::string>& order = LevelOrder::Instance->levelOrder;
    EXPECT_EQ(order.size(), std::size_t{LevelManager::LastSpecialPosition});
    EXPECT_EQ(std::set(order.begin(), order.end()).size(), order.size());
    for (const std::string& id : order) EXPECT_EQ(LevelId(id), id);
}
