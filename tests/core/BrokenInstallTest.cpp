/*
 * Damages single files of an install, feeds cut or altered fonts to the font checks, and uses up
 * the process's file descriptors, to see that the error names the right file and comes only once.
 * The game tests replace a resource, launch, and then compare the thrown text with what the notice
 * card shows. The font tests call Font directly, without a game. The record in BrokenFiles, the
 * diversion of the log and the descriptor limit outlast the objects a test creates, so the tests
 * that change them here reset them by hand.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <set>
#include <span>
#include <sstream>

#include "engine/base/BrokenFiles.h"
#include "engine/base/Log.h"
#include "engine/canvas/Text.h"
#include "engine/storage/Resources.h"
#include "engine/text/Font.h"
#include "tests/support/GameTest.h"
#include "tests/support/TempFolder.h"
#include "tools/play/Place.h"
#include "ui/RatingPanel.h"

namespace {

using testing::HasSubstr;

std::string Repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

/// Each damages this install's own copy of one file.
class BrokenInstallTest : public GameTest {
protected:
    // The first level is the one most tests damage, and the second is a whole one to skip to.
    // Tests that need other places replace the order again.
    BrokenInstallTest() {
        stage.ReplaceResource("Xml/LevelOrder1.xml", "<LevelOrder><L id='Level1'/><L id='Level2'/></LevelOrder>");
    }

    // Reads the default folder and not the install's copy, so the text is whole even after a
    // replacement. A file that cannot be opened gives an empty string. Text mode leaves the bytes
    // as they are on POSIX systems, so this serves for sounds and pictures too.
    std::string Original(const std::string& file) const {
        std::ostringstream text;
        text << std::ifstream(Resources::DefaultFolder() / file).rdbuf();
        return text.str();
    }

    /// The launch reports `words` once, and the game goes on without reporting it again.
    void ExpectReportedOnce(const std::string& words) {
        EXPECT_THAT([&] { stage.Launch(); }, testing::ThrowsMessage<std::exception>(HasSubstr(words)));
        for (int frame = 0; frame < 30; ++frame) {
            // Drawing and stepping both run outside the matcher, so an error thrown by either in
            // these 30 frames fails the test.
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
        // An empty string stands for no card, so a comparison with "" checks that none is up.
        return card ? card.Child("NoticeText").Get<Text>()->text : "";
    }
};

TEST_F(BrokenInstallTest, AHalfTemplateIsNamedInThePlayersLanguageUntilTheLevelIsSkipped) {
    const std::string level = Original("Level/Level1.xml");
    stage.ReplaceResource("Level/Level1.xml", level.substr(0, level.size() / 2));
    stage.device.language = DeviceLanguage::Japanese;
    ExpectReportedOnce("Level/Level1.xml:");
    // The empty level keeps saying why, long after a card would have gone, and the skip stays within reach.
    stage.Run(20);
    EXPECT_EQ(Notice(),
              "ゲームのファイルが見つからないか壊れています：\nLevel/Level1.xml\nゲームを再インストールしてください。");
    // The two line breaks in the text make three lines; a fourth would mean that one of them was
    // too wide and had to wrap.
    EXPECT_EQ(stage.Find("NoticeCard/NoticeText").Get<Text>()->Layout().Lines().size(), 3u);
    EXPECT_TRUE(Place(stage, "MainPanel/NextLevel").IsReachable());
    // The restart meets the same damaged template again, and the reason must still be on the
    // screen afterwards.
    LevelManager::Instance->RestartLevel();
    stage.Run(20);
    EXPECT_THAT(Notice(), HasSubstr("Level/Level1.xml"));

    LevelManager::Instance->NextLevel();
    stage.Run(1);
    EXPECT_TRUE(stage.Level());
    EXPECT_EQ(LevelManager::Instance->ShowNumber(), 2);
    EXPECT_EQ(Notice(), "");
    // Back at the broken one, whose file was told of already: it is told again.
    LevelManager::Instance->SetToLevel(1);
    stage.Run(12);
    EXPECT_THAT(Notice(), HasSubstr("Level/Level1.xml"));
}

TEST_F(BrokenInstallTest, ATemplateWithoutItsLevelScriptIsNamedAsABrokenOne) {
    std::string level = Original("Level/Level1.xml");
    const std::string script = "  <Level1 Girl=\"Girl\" Window=\"Window\"/>\n";
    // The text must match the template to the letter, with its indent and line break. If the
    // template is laid out differently, this stops the test before erase gets npos and throws
    // std::out_of_range.
    ASSERT_NE(level.find(script), std::string::npos);
    level.erase(level.find(script), script.size());
    stage.ReplaceResource("Level/Level1.xml", level);
    ExpectReportedOnce("Level/Level1.xml:1: the level has no level script");
    stage.Run(20);
    // The line breaks on both sides show that the card gives the file's name alone, without the
    // line number and the reason that the exception carries.
    EXPECT_THAT(Notice(), HasSubstr("\nLevel/Level1.xml\n"));
    EXPECT_FALSE(stage.Find("Girl"));
    EXPECT_TRUE(Place(stage, "MainPanel/NextLevel").IsReachable());
    LevelManager::Instance->NextLevel();
    stage.Run(1);
    EXPECT_TRUE(stage.Level());
    EXPECT_EQ(Notice(), "");
}

/// Mistakes that would leave a level silent, named as it starts as a broken template is: the player is told, and can
/// skip it.
TEST_F(BrokenInstallTest, ALevelThatCouldNeverAnswerIsNamedAsItStarts) {
    // One edit of a template: the first `from` in the file of `level` becomes `to`, and the launch
    // must then complain with `named`.
    struct Case {
        const char* level;
        const char* from;
        const char* to;
        const char* named;
    };
    const Case cases[] = {
        // The window already answers swipes, so a drag on it never could.
        {"Level1", "<SlideController/>", "<SlideController/><DragController/>",
         "Level/Level1.xml:26: Window carries a SlideController and a DragController, but only the SlideController"},
        // The rub's target is named in the level's code alone.
        {"Level84", "name=\"Firewood\"", "name=\"Logs\"",
         "the level's code names \"Firewood\", but no object of the level is called that"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The record is not part of the game object, so resetting the game at the end of a round
        // does not clear it.
        BrokenFiles::Forget();
        std::string level = Original(std::string("Level/") + c.level + ".xml");
        ASSERT_NE(level.find(c.from), std::string::npos);
        level.replace(level.find(c.from), std::string_view(c.from).size(), c.to);
        stage.ReplaceResource(std::string("Level/") + c.level + ".xml", level);
        stage.ReplaceResource("Xml/LevelOrder1.xml",
                              fmt::format("<LevelOrder><L id='{}'/><L id='Level2'/></LevelOrder>", c.level));
        ExpectReportedOnce(c.named);
        stage.Run(1);
        // Unlike a damaged strings file, these mistakes leave no running level behind, only the
        // panel with its skip button.
        EXPECT_FALSE(stage.Level());
        EXPECT_TRUE(Place(stage, "MainPanel/NextLevel").IsReachable());
        stage.game.reset();
    }
}

TEST_F(BrokenInstallTest, AMissingStringsFileIsOneNoticeThroughManyLevels) {
    // The file is replaced before it is removed, so that what gets deleted is the install's own
    // copy.
    stage.ReplaceResource("Xml/Zephyrix.xml", "");
    std::filesystem::remove(stage.options.engine.resources / "Xml/Zephyrix.xml");
    stage.ReplaceResource("Xml/LevelOrder1.xml",
                          "<LevelOrder><L id='Level1'/><L id='Level2'/><L id='Level3'/>"
                          "<L id='Level4'/><L id='Level5'/></LevelOrder>");
    ExpectReportedOnce("Xml/Zephyrix.xml");
    // A set keeps one entry for the same text seen in many frames. With 180 frames on each of five
    // levels, the single matcher below passes only if every card that came up said the same.
    std::set<std::string> notices;
    for (int position = 1; position <= 5; ++position) {
        for (int frame = 0; frame < 60 * 3; ++frame) {
            stage.Frame();
            if (!Notice().empty()) notices.insert(Notice());
        }
        LevelManager::Instance->NextLevel();
    }
    // The launch made the one entry, and the four further levels added none.
    EXPECT_EQ(BrokenFiles::Since(0).size(), 1u);
    EXPECT_THAT(notices, testing::ElementsAre(HasSubstr("Xml/Zephyrix.xml")));
}

TEST_F(BrokenInstallTest, ACardWaitsForTheRatingPromptToClose) {
    const std::string sound = Original("sound/right.wav");
    stage.ReplaceResource("sound/right.wav", sound.substr(0, sound.size() / 2));
    stage.ReplaceResource("Xml/LevelOrder1.xml", "<LevelOrder>" + Repeated("<L id='Level1'/>", 6) + "</LevelOrder>");
    // Play starts at place 5 and moves on to 6, which brings up the rating prompt. The order
    // therefore needs six places, and the same level can fill them all.
    stage.options.position = 5;
    ExpectReportedOnce("sound/right.wav");
    ASSERT_THAT(Notice(), HasSubstr("sound/right.wav"));
    LevelManager::Instance->NextLevel();
    stage.Frame();
    ASSERT_TRUE(RatingPanel::Instance->IsShown());
    // The card was up before the level changed, so these frames check that it stays away while the
    // prompt is open, and the end of the test that it comes back.
    for (int frame = 0; frame < 60; ++frame) {
        stage.Frame();
        EXPECT_EQ(Notice(), "") << "frame " << frame;
    }
    const Vec2 no = Place(stage, "NoBtn").PixelsToPress();
    stage.device.Press(0, no);
    // The game has to see the finger down in one frame before it is lifted; the half second after
    // that leaves time for the prompt to close and the card to return.
    stage.Frame();
    stage.device.Lift(0);
    stage.Run(0.5f);
    EXPECT_FALSE(RatingPanel::Instance->IsShown());
    EXPECT_THAT(Notice(), HasSubstr("sound/right.wav"));
}

TEST_F(BrokenInstallTest, AMissingOrEmptyServiceSettingStopsTheStartNamingFileAndKey) {
    const std::string settings = Original("Xml/Services.xml");
    std::string without = settings;
    // Cuts out the whole line, from its indent up to and including its line break. The count is
    // the end plus one minus the start: a line that starts at 100 and has its break at 160 loses
    // 160 + 1 - 100 = 61 characters.
    without.erase(without.find("  <Setting name=\"StartLevel5Token\""),
                  without.find('\n', without.find("StartLevel5Token")) + 1 -
                      without.find("  <Setting name=\"StartLevel5Token\""));
    stage.ReplaceResource("Xml/Services.xml", without);
    ExpectRefusal("Xml/Services.xml: missing service setting \"StartLevel5Token\"");

    std::string empty = settings;
    // The key stays and only its value goes, which must be told apart from a missing setting. The
    // change starts from the full settings, so the setting removed above is back and this is the
    // only damage.
    empty.replace(empty.find("dummy3"), 6, "");
    stage.ReplaceResource("Xml/Services.xml", empty);
    ExpectRefusal("Xml/Services.xml: the service setting \"WatchVideo5Token\" is empty");
}

TEST_F(BrokenInstallTest, ABakedFileCutShortIsNamedAtTheStartAndTheGamePlaysWithoutIt) {
    for (const char* file : {"sound/right.wav", "art/rooms/bed.png"}) {
        SCOPED_TRACE(file);
        const std::string whole = Original(file);
        stage.ReplaceResource(file, whole.substr(0, whole.size() / 2));
        // The message must give both sizes. Half is rounded down, so a file of 1001 bytes is
        // reported as having 500 bytes, not the 1001.
        ExpectReportedOnce(fmt::format("{} has {} bytes, not the {}", file, whole.size() / 2, whole.size()));
        EXPECT_TRUE(stage.Level());
        EXPECT_THAT(Notice(), HasSubstr(file));
        // The whole file goes back, so that the next round's launch meets only its own damage.
        stage.ReplaceResource(file, whole);
    }
}

TEST_F(BrokenInstallTest, AMissingSoundIsNamedAtTheStart) {
    stage.ReplaceResource("sound/right.wav", "");
    std::filesystem::remove(stage.options.engine.resources / "sound/right.wav");
    ExpectReportedOnce("sound/right.wav is missing");
    EXPECT_TRUE(stage.Level());
    EXPECT_THAT(Notice(), HasSubstr("sound/right.wav"));
}

TEST_F(BrokenInstallTest, ABrokenPictureIsReportedOnceAndShownToThePlayer) {
    // Of the same size, so that only reading it can tell.
    std::string picture = Original("art/rooms/bed.png");
    // A PNG file starts with a signature of eight bytes. The replacement is eight bytes long as
    // well, which keeps the file's size.
    picture.replace(0, 8, "notapng!");
    stage.ReplaceResource("art/rooms/bed.png", picture);
    // As the window does, which decodes what it shows.
    const auto show = [&] {
        for (const Batch& batch : stage.game->engine.Draw().batches) {
            // A batch may have no texture. For the others, asking for level 0 gets the picture
            // decoded, and that is where the damage comes out.
            if (batch.texture) batch.texture->Level(0);
        }
        stage.Frame();
    };
    // The launch and the first drawing share one matcher, because the size is right and the launch
    // alone need not notice anything. The thirty drawings after it stand outside, so a second
    // report fails the test.
    EXPECT_THAT(
        [&] {
            stage.Launch();
            show();
        },
        testing::ThrowsMessage<std::exception>(HasSubstr("art/rooms/bed.png")));
    for (int frame = 0; frame < 30; ++frame) show();
    EXPECT_THAT(Notice(), HasSubstr("art/rooms/bed.png"));
}

// Id 1 is the question of Level1, by the numbering 3 * 1 - 2 that ContentTest uses.
TEST_F(BrokenInstallTest, AMissingQuestionIsNamedWithItsId) {
    std::string strings = Original("Xml/Zephyrix.xml");
    // 20 is the length of the text searched for: six characters up to the equals sign, two quotes
    // and the twelve of the question.
    strings.replace(strings.find("etext=\"Wake her up!\""), 20, "etext=\"\"");
    stage.ReplaceResource("Xml/Zephyrix.xml", strings);
    ExpectReportedOnce("Xml/Zephyrix.xml: the string with the id 1 has no text in \"etext\"");
}

TEST_F(BrokenInstallTest, AStringThatIsNotUtf8IsNamedWithItsIdAndLine) {
    std::string strings = Original("Xml/Zephyrix.xml");
    // The byte 0xFF never occurs in UTF-8. The escape ends before the r only because r is no hex
    // digit; a letter from a to f in its place would be read as part of the number.
    strings.replace(strings.find("etext=\"Wake her up!\""), 20, "etext=\"Wake h\xffr up!\"");
    stage.ReplaceResource("Xml/Zephyrix.xml", strings);
    ExpectReportedOnce("Xml/Zephyrix.xml:5: the string with the id 1 is not valid UTF-8 in \"etext\"");
    EXPECT_THAT(Notice(), HasSubstr("Xml/Zephyrix.xml"));
}

TEST_F(BrokenInstallTest, AnEmptyListOfSizesIsNamedAsItChecksNothing) {
    stage.ReplaceResource("sizes.txt", "");
    ExpectReportedOnce("sizes.txt is empty");
    EXPECT_TRUE(stage.Level());
    EXPECT_THAT(Notice(), HasSubstr("sizes.txt"));
}

TEST(BrokenFontTest, AMissingOrFalseFontIsNamedAtTheStart) {
    EXPECT_NO_THROW(Font::CheckFiles());
    EXPECT_THAT([] { Font::CheckFile("/nowhere/Sans.ttf"); },
                testing::ThrowsMessage<ResourceError>(HasSubstr("/nowhere/Sans.ttf is missing")));
    const TempFolder folder;
    const auto notAFont = folder.path / "not-a-font.ttf";
    // The stream is a temporary, so it is closed at the end of this statement and the text is on
    // the disk before the check reads it.
    std::ofstream(notAFont) << "hello";
    EXPECT_THAT([&] { Font::CheckFile(notAFont); }, testing::ThrowsMessage<ResourceError>(HasSubstr("is no font")));
    std::filesystem::remove(notAFont);
}

TEST(BrokenFontTest, AFontCutShortIsNamedAtTheStart) {
    // A face alone and a collection of faces; both still open when cut, and only their glyphs fail.
    const TempFolder folder;
    // Both fonts are read from the system's folders, so they must be installed at these paths.
    for (const char* original :
         {"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"}) {
        SCOPED_TRACE(original);
        std::ostringstream whole;
        whole << std::ifstream(original, std::ios::binary).rdbuf();
        const auto half = folder.path / std::filesystem::path(original).filename();
        std::ofstream(half, std::ios::binary) << whole.str().substr(0, whole.str().size() / 2);
        EXPECT_THAT([&] { Font::CheckFile(half); },
                    testing::ThrowsMessage<ResourceError>(HasSubstr(half.string() + " is cut short")));
        std::filesystem::remove(half);
    }
}

/// A copy of `original` whose table `tag`, in the first face, is changed by `damage`.
std::string DamagedFont(const char* original, std::string_view tag,
                        const std::function<void(std::span<char> table)>& damage) {
    std::ostringstream whole;
    whole << std::ifstream(original, std::ios::binary).rdbuf();
    std::string font = whole.str();
    const auto number = [&](std::size_t at, int bytes) {
        std::uint32_t value = 0;
        // Font files store numbers with the high byte first. An offset past the end makes at()
        // throw instead of reading outside the string.
        for (int i = 0; i < bytes; ++i) value = value << 8 | static_cast<unsigned char>(font.at(at + i));
        return value;
    };
    // A collection starts with the tag ttcf and holds the offset of its first face's table
    // directory at byte 12. In a file with a single face the directory is at 0.
    const std::size_t directory = font.starts_with("ttcf") ? number(12, 4) : 0;
    for (std::uint32_t table = 0; table < number(directory + 4, 2); ++table) {
        // The directory has a header of 12 bytes, with the number of tables at byte 4, and then
        // one record of 16 bytes for each table: tag, checksum, offset, length. With the directory
        // at 0, the third record is at 12 + 2 * 16 = 44, its offset at 52 and its length at 56.
        // Offsets count from the start of the file, in a collection too. The checksum is left as
        // it was, and a tag that is not found leaves the copy unchanged.
        const std::size_t record = directory + 12 + std::size_t{table} * 16;
        if (font.substr(record, 4) == tag)
            damage(std::span(font).subspan(number(record + 8, 4), number(record + 12, 4)));
    }
    return font;
}

TEST(BrokenFontTest, AFontThatOpensButDrawsNoSoundTextIsNamedAtTheStart) {
    constexpr const char* latin = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
    constexpr const char* eastAsian = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    // This maker and the next return functions that hold their values by copy, since those run
    // only later, from the table of cases, when the maker's own arguments are gone.
    const auto fill = [](char byte) { return [byte](std::span<char> table) { std::ranges::fill(table, byte); }; };
    const auto bigEndian = [](std::size_t at, std::uint16_t value) {
        return [=](std::span<char> table) {
            // The high byte goes first: 16384 is 0x4000 and is written as 0x40, 0x00.
            table[at] = static_cast<char>(value >> 8);
            table[at + 1] = static_cast<char>(value & 0xff);
        };
    };
    // In the head table, bytes 18 and 19 hold the units per em, and bytes 50 and 51 tell whether
    // the entries of loca are short (0) or long (1). Long entries take four bytes, and a glyph's
    // outline runs from its own entry to the next. Copying entry 49 at byte 196 over entry 50 at
    // byte 200 therefore leaves glyph 49 with a length of zero.
    const struct {
        const char* why;
        const char* font;
        const char* table;
        std::function<void(std::span<char>)> damage;
        const char* found;
    } cases[] = {
        {"a tiny em: giant letters", latin, "head", bigEndian(18, 16), "lines reach"},
        {"a huge em: specks", eastAsian, "head", bigEndian(18, 16384), "lines reach"},
        {"short offsets read as long: scattered outlines", latin, "head", bigEndian(50, 0), "one shape"},
        {"no advances: letters on one another", latin, "hmtx", fill('\0'), "ems wide"},
        {"huge advances", eastAsian, "hmtx", fill('\xff'), "ems wide"},
        {"no outlines: no text", latin, "loca", fill('\0'), "no outline"},
        // The outline of glyph 49 ends where it starts.
        {"one outline lost: a gap in the text", latin, "loca",
         [](std::span<char> table) { std::copy_n(&table[49 * 4], 4, &table[50 * 4]); }, "\"N\" has no outline"},
        {"no characters: boxes", eastAsian, "cmap", fill('\0'), "has no \"あ\""},
    };
    // A folder of its own: two test runs at once must not write into each other's copies.
    const TempFolder folder;
    for (const auto& [why, original, table, damage, found] : cases) {
        SCOPED_TRACE(why);
        const auto file = folder.path / std::filesystem::path(original).filename();
        std::ofstream(file, std::ios::binary) << DamagedFont(original, table, damage);
        // The file check passes all of these fonts, so only the look at the drawn shapes can find
        // the damage.
        EXPECT_NO_THROW(Font::CheckFile(file));
        // The last argument is true for the collection alone. Pointers are compared here, not
        // text, which works because the cases hold the constants themselves.
        EXPECT_THAT([&] { Font::CheckShapes(file, 0, original == eastAsian); },
                    testing::ThrowsMessage<ResourceError>(
                        testing::AllOf(HasSubstr("The font " + file.string() + " is damaged"), HasSubstr(found))));
        std::filesystem::remove(file);
    }
}

TEST(BrokenFontTest, AGlyphThatCannotBeReadNamesItsFont) {
    std::ostringstream whole;
    whole << std::ifstream("/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", std::ios::binary).rdbuf();
    std::string damaged = whole.str();
    // The outlines, found in the font's table of tables.
    const std::size_t record = damaged.find("glyf");
    ASSERT_NE(record, std::string::npos);
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(damaged[at + i]);
        return value;
    };
    // Only the outlines are overwritten. The directory and the other tables stay whole, so the
    // font still opens and fails when a glyph is read.
    std::fill_n(damaged.begin() + number(record + 8), number(record + 12), '\xff');
    const TempFolder folder;
    const auto file = folder.path / "damaged-outlines.ttf";
    std::ofstream(file, std::ios::binary) << damaged;

    std::vector<std::string> errors;
    Log::Divert([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) errors.emplace_back(message);
    });
    BrokenFiles::Forget();
    {
        // The font is created and destroyed inside the block, so an error logged at its end is
        // counted too.
        Font font(file.c_str(), 0);
        font.Draw(U"Wake her up!", 40);
    }
    // The diversion writes into a local vector, so it must end before the function does. It also
    // has to come before the ASSERT below, which returns at once when it fails.
    Log::Divert({});
    BrokenFiles::Forget();
    std::filesystem::remove(file);
    // Several letters of the text have a damaged outline, but the font is reported once and not
    // for each letter.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr(file.string()));
}

TEST(BrokenFontTest, AFontThatCannotBeOpenedIsReportedOnceAndDrawsNothing) {
    std::vector<std::string> errors;
    Log::Divert([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) errors.emplace_back(message);
    });
    BrokenFiles::Forget();
    {
        Font font("/nowhere/Sans.ttf", 0);
        // Every call on a font without a file has to give an empty answer, frame after frame, with
        // no further error.
        for (int frame = 0; frame < 4; ++frame) {
            EXPECT_FALSE(font.Has(U'a'));
            EXPECT_TRUE(font.Draw(U"Wake her up!", 40).bitmap.texels.empty());
            EXPECT_EQ(font.Advance(U"ab"), 0);
        }
    }
    // A second Font with the same path adds no error either, so the report is made once for the
    // file and not once for each object.
    Font("/nowhere/Sans.ttf", 0).Draw(U"again", 40);
    Log::Divert({});
    BrokenFiles::Forget();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("/nowhere/Sans.ttf"));
}

TEST(OutOfFilesTest, TooManyOpenFilesIsSaidAndNoFileBlamed) {
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    rlimit low = limit;
    // Only the soft limit is lowered. The hard one keeps its value, so the process can raise the
    // soft limit again at the end without special rights.
    low.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> taken;
    // Duplicates a descriptor until dup returns -1, which leaves none for the load to open its
    // file with.
    for (int descriptor; (descriptor = dup(STDERR_FILENO)) >= 0;) taken.push_back(descriptor);
    const auto load = [] { XmlFile::Load(Resources::DefaultFolder() / "Main.xml"); };
    // Looked at once the files are back: with none left, the sanitizers cannot check a call on it.
    std::exception_ptr thrown;
    try {
        load();
    } catch (...) {
        thrown = std::current_exception();
    }
    for (const int descriptor : taken) close(descriptor);
    EXPECT_THAT(
        [&] {
            // If the load threw nothing, this returns quietly and the matcher fails.
            if (thrown) std::rethrow_exception(thrown);
        },
        testing::ThrowsMessage<std::system_error>(HasSubstr("Main.xml: too many files are open")));
    setrlimit(RLIMIT_NOFILE, &limit);
    // The same file loads once descriptors are free again, so the failure was not held against it.
    EXPECT_NO_THROW(load());
}

}  // namespace
