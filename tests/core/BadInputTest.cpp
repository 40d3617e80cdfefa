/*
 * Launches the game on damaged saved values and damaged XML, and checks which of three things
 * follows: it plays on, it throws at launch but keeps running, or it does not start. The fixture
 * has one helper for each of the two failures, and both match only a part of the exception's text.
 * The damage has to be in place before a helper is called, because the helper does the launch.
 */
#include <climits>

#include "core/LanguageManager.h"
#include "tests/support/GameTest.h"

using testing::HasSubstr;

class BadInputTest : public GameTest {
protected:
    /// The game complains with `words` at its launch, and runs on without saying it again.
    void ExpectComplaint(const std::string& words) {
        EXPECT_THAT([&] { stage.Launch(); }, testing::ThrowsMessage<std::exception>(HasSubstr(words)));
        // No matcher guards this run, so an exception thrown in it fails the test.
        stage.Run(1);
    }

    /// The game does not start, and says why with `words`.
    void ExpectRefusal(const std::string& words) {
        EXPECT_THAT([&] { stage.Launch(); }, testing::ThrowsMessage<std::exception>(HasSubstr(words)));
        EXPECT_FALSE(stage.IsLaunched());
    }
};

// Zero and negative numbers lead to the first place, larger ones wrap round: 107 gives 107 - 105 =
// 2, and 210 gives 105, not 0.
TEST_F(BadInputTest, AnyStoredPositionLeadsToALevelAndOn) {
    // INT_MAX reads as SettingsStore::Largest.
    for (const auto& [stored, position] : {std::pair(0, 1), {INT_MIN, 1}, {107, 2}, {210, 105}, {INT_MAX, 55}}) {
        stage.game.reset();
        Saved().SetInt("LevelNum", stored);
        Saved().SetString("Win1", "perhaps");
        stage.Launch();
        EXPECT_EQ(LevelManager::Instance->ShowNumber(), position);
        LevelManager::Instance->NextLevel();
        EXPECT_EQ(LevelManager::LevelNumber(), position % OrderLength + 1);
        EXPECT_TRUE(stage.Level());
    }
}

TEST_F(BadInputTest, CommentsAreSkippedAndTheFirstOfAnIdWins) {
    stage.device.language = DeviceLanguage::Other;
    stage.ReplaceResource("Xml/LevelOrder1.xml", "<LevelOrder><L id='Level1'/><!-- x --><L id='Level1'/></LevelOrder>");
    stage.ReplaceResource("Xml/Zephyrix.xml",
                          "<Strings><!-- x --><S id='1' etext='first'/><S id='1' etext='second'/>"
                          "<S id='2' etext='hint'/></Strings>");
    stage.Launch();
    // A level listed twice takes two places, unlike a string id, whose repeat is dropped.
    EXPECT_EQ(LevelManager::Instance->TotleLevelNum, 2);
    EXPECT_EQ(LanguageManager::String(1), "first");
    EXPECT_EQ(LanguageManager::String(3), "");
}

TEST_F(BadInputTest, AnEmptyOrDamagedOrderStopsTheStartWithAClearError) {
    stage.ReplaceResource("Xml/LevelOrder1.xml", "<LevelOrder/>");
    ExpectRefusal("LevelOrder1.xml:1: the play order is empty");
    stage.ReplaceResource("Xml/LevelOrder1.xml", "<LevelOrder>\n<L id='Level1'/>\n<L id='Level2'");
    ExpectRefusal("LevelOrder1.xml:3:");
    stage.ReplaceResource("Xml/LevelOrder1.xml", "");
    ExpectRefusal("LevelOrder1.xml:1:");
}

TEST_F(BadInputTest, AMissingTemplateInTheOrderStopsTheStart) {
    stage.ReplaceResource("Xml/LevelOrder1.xml", "<LevelOrder><L id='Level1'/><L id='Stage7'/></LevelOrder>");
    ExpectRefusal("Level/Stage7.xml is missing");
    // Stage7 is still listed and still missing, but Level1 stands before it in the order and must
    // now be the one named.
    stage.ReplaceResource("Level/Level1.xml", "");
    ExpectRefusal("Level/Level1.xml is empty");
}

TEST_F(BadInputTest, AMalformedTemplateIsNamed) {
    stage.ReplaceResource("Level/Level1.xml", "<Object>\n<Nonsense/></Object>");
    ExpectComplaint("Level1.xml:2:");
}

TEST_F(BadInputTest, MalformedStringsAreNamedAndTheLevelStillPlays) {
    stage.ReplaceResource("Xml/Zephyrix.xml", "<Strings>\n<S id='one'/></Strings>");
    ExpectComplaint("Zephyrix.xml:2:");
    EXPECT_TRUE(stage.Level());
}
