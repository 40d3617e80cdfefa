#include <fmt/core.h>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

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

std::string Contents(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::set<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator(); ++match)
        found.insert((*match)[1]);
    return found;
}

}  // namespace

// A name that a level's code compares or looks for, and that nothing bears, is a test that never passes: the level
// silently never answers. The kit's own targets are checked as the level starts; these are the names in its handlers.
TEST(ContentTest, EveryNameInALevelsCodeNamesAnObject) {
    const std::filesystem::path data = Templates().parent_path();
    const std::regex object(R"re(name="([^"]+)")re");
    std::set<std::string> shared;
    for (const char* folder : {"Shared", "Ui"}) {
        for (const auto& entry : std::filesystem::directory_iterator(data / folder))
            shared.merge(Matches(Contents(entry.path()), object));
    }
    shared.merge(Matches(Contents(data / "Main.xml"), object));
    const std::regex used(R"re((?:Name\(\)\s*[!=]=\s*|PointsAt\(|Find(?:Active)?\(|Child\()"([^"]+)")re");
    const std::regex given(R"re((?:SetName|CreateChild)\("([^"]+)")re");
    for (const std::string& id : LevelIds()) {
        const std::string source = Contents(data / "../levels" / (LevelClass(id) + ".cpp"));
        std::set<std::string> named = Matches(Contents(Templates() / (id + ".xml")), object);
        named.merge(Matches(source, given));
        for (std::string name : Matches(source, used)) {
            name = name.substr(name.rfind('/') + 1);
            EXPECT_TRUE(named.contains(name) || shared.contains(name))
                << LevelClass(id) << ".cpp names \"" << name << "\", but no object of " << id << " is called that";
        }
    }
}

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
