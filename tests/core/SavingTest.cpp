#include <fstream>

#include "engine/canvas/Text.h"
#include "tests/support/GameTest.h"

namespace {

namespace fs = std::filesystem;

/// The data folder cannot be made while a file stands in its place.
class SavingTest : public GameTest {
protected:
    SavingTest() { std::ofstream(folder()) << "in the way"; }

    const fs::path& folder() const { return stage.options.engine.dataFolder; }

    /// Plays for that long, counting how often the notice card comes up.
    int NoticesWithin(float seconds) {
        int comings = 0;
        bool up = static_cast<bool>(stage.Find("NoticeCard"));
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
    EXPECT_EQ(NoticesWithin(6), 0);
    EXPECT_FALSE(stage.Find("NoticeCard")) << "it goes by itself";
    for (int level = 1; level <= 3; ++level) {
        LevelManager::Instance->NextLevel();
        EXPECT_EQ(NoticesWithin(6), 0) << "once is enough";
    }
    EXPECT_EQ(LevelManager::LevelNumber(), 4);

    fs::remove(folder());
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
    fs::remove(folder());
    stage.game.reset();
    EXPECT_EQ(Saved().GetInt("LevelNum"), 3);
    EXPECT_EQ(Saved().GetInt("DataSave"), 1);
}

TEST_F(GameTest, ADamagedStoreIsToldOfOnceAndItsProgressKept) {
    stage.Launch();
    LevelManager::Instance->NextLevel();
    LevelManager::Instance->NextLevel();
    stage.game.reset();
    const fs::path file = stage.options.engine.dataFolder / "settings.db";
    std::fstream(file).seekp(0) << std::string(100, 'x');

    stage.Launch();
    ASSERT_TRUE(stage.Find("NoticeCard"));
    EXPECT_EQ(stage.Find("NoticeCard").Child("NoticeText").Get<Text>()->text,
              "Saved progress was damaged; all that could be read is kept");
    EXPECT_EQ(LevelManager::LevelNumber(), 3);
    EXPECT_EQ(LevelManager::GetHeighestLevelNum(), 3);
    EXPECT_TRUE(fs::exists(file.string() + ".damaged"));
}

}  // namespace
