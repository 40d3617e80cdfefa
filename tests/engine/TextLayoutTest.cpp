#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/base/Errors.h"
#include "engine/text/Font.h"

namespace {

using enum DeviceLanguage;

Rect Box(float width, float height = 1000) { return Rect::Around({}, {width, height}); }

long LineCount(const TextLayout& layout) { return std::lround(layout.Bounds().Size().y / layout.FontSize() / 1.25f); }

bool OnOneLine(const TextLayout& layout, std::string_view a, std::string_view b) {
    return layout.Find(a).value().min.y == layout.Find(b).value().min.y;
}

TEST(TextLayout, BreaksOnlyWhereAReaderExpects) {
    const struct {
        const char* text;
        DeviceLanguage language;
        float width;
        const char *a, *b;
        bool together;
    } cases[] = {
        {"one two three", English, 150, "two", "three", false},
        {"one two\u00a0three", English, 170, "two", "three", true},
        {"one\ntwo", English, 900, "one", "two", false},
        {"un deux ?", French, 135, "deux", "?", true},
        {"一二三四五", Chinese, 100, "三", "四", false},
        {"一二三。四", Chinese, 100, "三", "。", true},
        {"あい「うえ」", Japanese, 100, "「", "う", true},
        {"가나 다라마", Korean, 110, "다", "마", true},
        {"Wort „ihn“ in", German, 180, "ihn", "in", false},
        {"a long-press", English, 180, "long", "press", true},
        // Too long for the line, it parts at the hyphen rather than between letters.
        {"a long-press", English, 120, "long", "press", false},
        {"a long-press", English, 120, "a", "long-", true},
    };
    for (const auto& c : cases) {
        const TextLayout layout(c.text, {.language = c.language, .align = {0, 1}}, Box(c.width));
        EXPECT_EQ(OnOneLine(layout, c.a, c.b), c.together) << c.text;
        EXPECT_TRUE(layout.Fits()) << c.text;
    }
}

// Every width at which the word's phrase fits, so that a break is tried at each place.
TEST(TextLayout, KeepsWordsWholeAtEveryWidth) {
    struct Word {
        const char* word;
        const char* phrase = word;  ///< The least that may not break.
    };
    const struct {
        const char* text;
        DeviceLanguage language;
        std::vector<Word> whole;
    } cases[] = {
        {"道を左へスライドしよう。スポーツカーが待っているよ。",
         Japanese,
         {{"スポーツカー", "スポーツカーが"}, {"スライド"}, {"しよう。"}}},
        {"友だちの家に礼儀正しく入ろう！", Japanese, {{"礼儀正しく"}, {"入ろう！"}}},
        {"ごはんの前にケーキはダメ！", Japanese, {{"ごはん", "ごはんの"}, {"ケーキ", "ケーキは"}, {"ダメ！"}}},
        {"こごえたニワトリを助けよう！", Japanese, {{"ニワトリ", "ニワトリを"}, {"助けよう！"}}},
        {"見つからないようにしよう！", Japanese, {{"見つからない", "見つからないように"}}},
        {"おかしを全部ママにわたそう！", Japanese, {{"ママ", "ママにわた"}}},
        {"長押しで書いて、テストを終わらせよう！", Japanese, {{"長押し", "長押しで"}, {"テスト", "テストを"}}},
        // The tag ends inside a phrase.
        {"<color=#00000000>次のレベル</color>へ進もう", Japanese, {{"レベルへ"}}},
        {"拉开窗帘两次。先点闹钟，再点抽屉。", ChineseSimplified, {{"次。"}, {"钟，"}}},
        {"커튼을 두 번 여세요. 시계와 서랍을 차례로 누르고, 테이프를 자른 뒤 다시 여세요.",
         Korean,
         {{"커튼을"}, {"누르고,"}, {"테이프를"}, {"여세요."}}},
        {"Schieb das Geschenk zur Seite, dahinter liegt der Schlüssel.",
         German,
         {{"Geschenk"}, {"Seite,"}, {"Schlüssel."}}},
        {"Quand le gâteau est là, touche le mot « ça » dans la question.", French, {{"« ça »"}, {"là,"}}},
        {"Le chat veut venir aussi. Glisse-le dans le cartable.", French, {{"Glisse-le"}}},
        {"Seret lampu lalu lintas ke anak laki-laki.", Indonesian, {{"laki-laki."}}},
    };
    for (const auto& c : cases) {
        const TextStyle style{.language = c.language, .align = {0, 1}};
        const TextLayout oneLine(c.text, style, Box(5000));
        // As it is measured among its neighbours.
        const auto width = [&](const char* part) { return oneLine.Find(part).value().Size().x; };
        for (const auto& [word, phrase] : c.whole) {
            for (float box = width(phrase) + 1; box < oneLine.Bounds().Size().x + 8; box += 4) {
                const TextLayout layout(c.text, style, Box(box));
                if (std::abs(layout.Find(word).value().Size().x - width(word)) > 0.01f) {
                    ADD_FAILURE() << word << " breaks at " << box;
                    break;
                }
            }
        }
    }
}

TEST(TextLayout, BreaksAWordTooLongForItsLineBetweenLetters) {
    const struct {
        const char* text;
        DeviceLanguage language;
        std::vector<const char*> whole;
    } cases[] = {
        {"「ニワトリ」", Japanese, {"「ニ", "リ」"}},
        {"스포츠카가", Korean, {}},
    };
    for (const auto& c : cases) {
        const TextStyle style{.language = c.language, .align = {0, 1}};
        const TextLayout layout(c.text, style, Box(100));
        EXPECT_GT(LineCount(layout), 1) << c.text;
        EXPECT_TRUE(layout.Fits()) << c.text;
        for (const char* word : c.whole) {
            EXPECT_NEAR(layout.Find(word).value().Size().x, TextLayout(word, style, Box(900)).Bounds().Size().x, 0.01)
                << word;
        }
    }
}

TEST(TextLayout, BalancesCentredLines) {
    const char* text = "Which of these is the biggest one";
    EXPECT_FALSE(OnOneLine(TextLayout(text, {.align = {0, 1}}, Box(500)), "biggest", "one"));
    EXPECT_TRUE(OnOneLine(TextLayout(text, {}, Box(500)), "biggest", "one"));
}

TEST(TextLayout, ShrinksBeforeItBreaksAWord) {
    const char* word = "Geschwindigkeit";
    const TextLayout shrunk(word, {.minSize = 10}, Box(200));
    EXPECT_EQ(LineCount(shrunk), 1);
    EXPECT_NEAR(shrunk.Bounds().Size().x, 197, 3.1);

    const TextLayout broken(word, {.minSize = 30}, Box(200));
    EXPECT_EQ(broken.FontSize(), 30);
    EXPECT_EQ(LineCount(broken), 2);
    EXPECT_FALSE(TextLayout(word, {.minSize = 30}, Box(200, 50)).Fits());
    EXPECT_FALSE(TextLayout(word, {.wrap = false}, Box(200)).Fits());
}

TEST(TextLayout, AppliesColourTags) {
    const auto pictures = TextLayout("a <color=#ff000080>b <color=green>c</color> d</color> e", {}, Box(900)).Render(1);
    const std::optional<Color> red = Color{1, 0, 0, 128 / 255.f};
    const std::vector<std::optional<Color>> expected{{}, red, Rgb(0x008000), red, {}};
    std::vector<std::optional<Color>> colors;
    for (const TextPicture& picture : pictures) colors.push_back(picture.color);
    EXPECT_EQ(colors, expected);
}

TEST(TextLayout, ShowsTheRightCharacters) {
    const struct {
        const char* text;
        TextStyle style;
        const char* shown;
    } cases[] = {
        {"Find<color=red>3</color>éclairs", {}, "Find 3 éclairs"},
        {"l'<color=red>eau</color>!", {}, "l'eau!"},
        {"<color=red>3</color>cm", {.language = Korean}, "3cm"},
        {"<color=red>a", {.rich = false}, "<color=red>a"},
        {"<color=#12345z>a<color=", {}, "<color=#12345z>a<color="},
        {"x\xff y\xc0\x80 z\xe4\xb8", {}, "x\ufffd y\ufffd z\ufffd"},
    };
    for (const auto& c : cases) EXPECT_TRUE(TextLayout(c.text, c.style, Box(900)).Find(c.shown)) << c.shown;
}

TEST(TextLayout, DrawsInkWhereItWasLaidOut) {
    const std::pair<DeviceLanguage, const char*> cases[] = {{English, "HAVE TAXATION, 808 H"},
                                                            {Korean, "가 큰 과 일 을 가"}};
    for (const auto& [language, text] : cases) {
        for (const float pixelsPerUnit : {100.f, 133.4f, 240.f}) {
            const TextLayout layout(text, {.language = language, .size = 0.4f}, Box(9));
            const Rect ink = layout.Render(pixelsPerUnit).at(0).rect;
            EXPECT_NEAR(ink.min.x, layout.Bounds().min.x, 0.04);
            EXPECT_NEAR(ink.max.x, layout.Bounds().max.x, 0.04);
            const TextLayout digit("8", {.language = language, .size = 0.4f}, Box(9));
            EXPECT_NEAR(Length(digit.Render(pixelsPerUnit).at(0).rect.Centre()), 0, 0.015);
        }
    }
}

TEST(TextLayout, AnEmptyTextIsALineOfNoWidth) {
    const TextLayout layout("", {.align = {0, 1}}, {{10, 0}, {200, 100}});
    EXPECT_EQ(layout.Bounds(), (Rect{{10, 60}, {10, 100}}));
    EXPECT_TRUE(layout.Render(1).empty());
    EXPECT_FALSE(layout.Find("a"));
}

TEST(TextLayout, OneFaceFillsInForTheOther) {
    EXPECT_EQ(MissingCharacters("Yes！\n中", English), "");
    EXPECT_EQ(MissingCharacters("ğİş\U0001f600", Japanese), "\U0001f600");
    EXPECT_EQ(TextLayout("Yes！", {}, Box(900)).Render(1).size(), 2u);
    // A face that cannot be opened is reported, once, and draws nothing.
    EXPECT_FALSE(Font("/nowhere/face.ttf", 0).Has('a'));
}

}  // namespace
