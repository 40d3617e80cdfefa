#include <fstream>
#include <sstream>

#include "engine/base/BrokenFiles.h"
#include "engine/base/Log.h"
#include "engine/canvas/Text.h"
#include "engine/text/Font.h"
#include "tests/support/GameTest.h"

namespace {

using testing::HasSubstr;

/// Each damages this install's own copy of one file.
class BrokenInstallTest : public GameTest {
protected:
    BrokenInstallTest() {
        stage.ReplaceResource("Xml/LevelOrder1.xml", "<LevelOrder><L id='Level1'/><L id='Level2'/></LevelOrder>");
    }

    std::string Original(const std::string& file) const {
        std::ostringstream text;
        text << std::ifstream(Resources::DefaultFolder() / file).rdbuf();
        return text.str();
    }

    /// The launch reports `words` once, and the game goes on without reporting it again.
    void ExpectReportedOnce(const std::string& words) {
        EXPECT_THAT([&] { stage.Launch(); }, testing::ThrowsMessage<std::exception>(HasSubstr(words)));
        for (int frame = 0; frame < 30; ++frame) {
            stage.game->engine.Draw();
            stage.Frame();
        }
    }

    /// The game does not start, and says why with `words`.
    void ExpectRefusal(const std::string& words) {
        EXPECT_THAT([&] { stage.Launch(); }, testing::ThrowsMessage<std::exception>(HasSubstr(words)));
        EXPECT_FALSE(stage.IsLaunched());
    }

    /// What the notice card says, if it is up.
    std::string Notice() const {
        const SceneObject card = stage.Find("NoticeCard");
        return card ? card.Child("NoticeText").Get<Text>()->text : "";
    }
};

TEST_F(BrokenInstallTest, AHalfTemplateIsShownToBeBrokenAndTheNextLevelStillPlays) {
    const std::string level = Original("Level/Level1.xml");
    stage.ReplaceResource("Level/Level1.xml", level.substr(0, level.size() / 2));
    ExpectReportedOnce("Level/Level1.xml:");
    EXPECT_THAT(Notice(), HasSubstr("A file of the game is missing or damaged:\n"));
    EXPECT_THAT(Notice(), HasSubstr("Level/Level1.xml:"));
    LevelManager::Instance->NextLevel();
    stage.Frame();
    EXPECT_TRUE(stage.Level());
    EXPECT_EQ(LevelManager::Instance->ShowNumber(), 2);
}

TEST_F(BrokenInstallTest, AMissingOrEmptyServiceSettingStopsTheStartNamingFileAndKey) {
    const std::string settings = Original("Xml/Services.xml");
    std::string without = settings;
    without.erase(without.find("  <Setting name=\"StartLevel5Token\""),
                  without.find('\n', without.find("StartLevel5Token")) + 1 -
                      without.find("  <Setting name=\"StartLevel5Token\""));
    stage.ReplaceResource("Xml/Services.xml", without);
    ExpectRefusal("Xml/Services.xml: missing service setting \"StartLevel5Token\"");

    std::string empty = settings;
    empty.replace(empty.find("dummy3"), 6, "");
    stage.ReplaceResource("Xml/Services.xml", empty);
    ExpectRefusal("Xml/Services.xml: the service setting \"WatchVideo5Token\" is empty");
}

TEST_F(BrokenInstallTest, ABadSoundIsReportedAndTheGamePlaysWithoutIt) {
    stage.ReplaceResource("sound/right.wav", "");
    std::filesystem::remove(stage.options.engine.resources / "sound/right.wav");
    ExpectReportedOnce("sound/right.wav");
    EXPECT_TRUE(stage.Level());
    EXPECT_THAT(Notice(), HasSubstr("sound/right.wav"));
}

TEST_F(BrokenInstallTest, ABrokenPictureIsReportedOnceAndShownToThePlayer) {
    stage.ReplaceResource("art/rooms/bed.png", "not a picture");
    // As the window does, which decodes what it shows.
    const auto show = [&] {
        for (const Batch& batch : stage.game->engine.Draw().batches) {
            if (batch.texture) batch.texture->Level(0);
        }
        stage.Frame();
    };
    EXPECT_THAT(
        [&] {
            stage.Launch();
            show();
        },
        testing::ThrowsMessage<std::exception>(HasSubstr("art/rooms/bed.png")));
    for (int frame = 0; frame < 30; ++frame) show();
    EXPECT_THAT(Notice(), HasSubstr("art/rooms/bed.png"));
}

TEST_F(BrokenInstallTest, AMissingQuestionIsNamedWithItsId) {
    std::string strings = Original("Xml/Zephyrix.xml");
    strings.replace(strings.find("etext=\"Wake her up!\""), 20, "etext=\"\"");
    stage.ReplaceResource("Xml/Zephyrix.xml", strings);
    ExpectReportedOnce("Xml/Zephyrix.xml: the string with the id 1 has no text in \"etext\"");
}

TEST(BrokenFontTest, AMissingOrFalseFontIsNamedAtTheStart) {
    EXPECT_NO_THROW(Font::CheckFiles());
    EXPECT_THAT([] { Font::CheckFile("/nowhere/Sans.ttf"); },
                testing::ThrowsMessage<ResourceError>(HasSubstr("/nowhere/Sans.ttf is missing")));
    const auto notAFont = std::filesystem::path(testing::TempDir()) / "not-a-font.ttf";
    std::ofstream(notAFont) << "hello";
    EXPECT_THAT([&] { Font::CheckFile(notAFont); }, testing::ThrowsMessage<ResourceError>(HasSubstr("is no font")));
    std::filesystem::remove(notAFont);
}

TEST(BrokenFontTest, AFontThatCannotBeOpenedIsReportedOnceAndDrawsNothing) {
    std::vector<std::string> errors;
    Log::Divert([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) errors.emplace_back(message);
    });
    BrokenFiles::Forget();
    {
        Font font("/nowhere/Sans.ttf", 0);
        for (int frame = 0; frame < 4; ++frame) {
            EXPECT_FALSE(font.Has(U'a'));
            EXPECT_TRUE(font.Draw(U"Wake her up!", 40).bitmap.texels.empty());
            EXPECT_EQ(font.Advance(U"ab"), 0);
        }
    }
    Font("/nowhere/Sans.ttf", 0).Draw(U"again", 40);
    Log::Divert({});
    BrokenFiles::Forget();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("/nowhere/Sans.ttf"));
}

}  // namespace
