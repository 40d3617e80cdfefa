/*
 * Pins down where laid-out text may part into lines in several languages, and how it is shrunk,
 * coloured, decoded and drawn. The smaller tests build a TextLayout from a string, a style and a
 * box, then ask Find for the rectangle of a part: equal bottom edges mean one line, and a changed
 * width means the part was split. The last test launches the game instead, for each language of
 * WholeWords on each screen shape, and passes its texts to ExpectReadableLines, which judges the
 * finished lines against the listed words.
 */
#include "engine/text/TextLayout.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "core/LanguageManager.h"
#include "engine/base/Errors.h"
#include "engine/canvas/Text.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "tests/support/GameTest.h"
#include "tools/layout/Check.h"
#include "ui/UIManager.h"

namespace {

using enum DeviceLanguage;

// Centred on the origin, which the digit check in the drawing test relies on. The default height
// leaves room for many lines, so that the width alone decides where these texts break.
Rect Box(float width, float height = 1000) { return Rect::Around({}, {width, height}); }

// A line takes 1.25 font sizes, so two lines at size 30 are 75 units high and 75 / 30 / 1.25 gives
// 2. Dividing by the size in use keeps the count right after the text has shrunk.
long LineCount(const TextLayout& layout) { return std::lround(layout.Bounds().Size().y / layout.FontSize() / 1.25f); }

// The bottom edges are compared without a tolerance, so Find has to give the parts of a line that
// line's edge and not the edge of their own ink. A part that is not found makes value() throw,
// which fails the test.
bool OnOneLine(const TextLayout& layout, std::string_view a, std::string_view b) {
    return layout.Find(a).value().min.y == layout.Find(b).value().min.y;
}

TEST(TextLayout, BreaksOnlyWhereAReaderExpects) {
    // The parts a and b are looked up in the layout, and together says whether they must share a
    // line. At 100 units 三 and 四 part, so a fourth character does not fit; in 一二三。四 the full stop
    // would be that fourth character, and it must still stay beside 三.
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
        // A line ends with its clause where that adds no line, or one where there is room for it.
        {"机器人会把人送回去，快过桥！", ChineseSimplified, 400, "快", "桥", true},
        {"一二三四五，六七八九十一二三四五", ChineseSimplified, 400, "五", "六", false},
        {"一二三四五六，七八九十一二，三四五六七八九", ChineseSimplified, 400, "六，", "七", false},
        // Else between the dictionary's words.
        {"我吃蛋糕了", ChineseSimplified, 100, "蛋", "糕", true},
        {"It costs 2 hints", English, 160, "2", "hints", true},
        // A clause too long for the rest of the line starts the next, where there is room for a line more.
        {"别管香蕉皮，把女孩拖过去挡住两次！", ChineseSimplified, 400, "皮，", "把", false},
        {"バナナではダメ。前を通るときに女の子をタップ。", Japanese, 420, "前を", "通る", true},
        // A Korean noun that cannot stand alone stays with the word before it, a number with what it counts.
        {"공을 멀리 던진 뒤 받으세요", Korean, 260, "던진", "뒤", true},
        {"별 여섯 개가 켜져요", Korean, 150, "여섯", "개가", true},
        {"지금은 읽을 수 없었습니다", Korean, 250, "수", "없었습니다", true},
        // Vietnamese parts no word of two syllables, nor a number from its noun.
        {"Mở tủ rồi lấy chìa khóa", Vietnamese, 260, "chìa", "khóa", true},
        {"Gõ cây để một quả rơi", Vietnamese, 200, "một", "quả", true},
        {"Mở tủ rồi lấy chìa khóa", Vietnamese, 200, "rồi", "lấy", false},
    };
    for (const auto& c : cases) {
        // Aligned to the left, lines are filled as far as they go. The default alignment evens the
        // lines out and would move the breaks these widths were picked for.
        const TextLayout layout(c.text, {.language = c.language, .align = {0, 1}}, Box(c.width));
        EXPECT_EQ(OnOneLine(layout, c.a, c.b), c.together) << c.text;
        EXPECT_TRUE(layout.Fits()) << c.text;
    }
}

// Every width at which the word's phrase fits, so that a break is tried at each place.
TEST(TextLayout, KeepsWordsWholeAtEveryWidth) {
    // Where a case names the word alone, the default initializer makes it its own phrase.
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
        // The phrase dictionary knows few words written in kana.
        {"暑い！すずしくしてあげよう。", Japanese, {{"すずしく", "すずしくしてあげよう。"}}},
        {"乗せ、飛び出したサルをタップ。", Japanese, {{"飛び出した", "飛び出したサルを"}}},
        {"何を出しても勝てるよ。アメではなく星を3回選ぼう。", Japanese, {{"アメでは", "アメではなく星を"}}},
        {"ゾンビを順に落とそう。", Japanese, {{"落とそう。"}}},
        {"とびらを閉めて、問題文の「それ」をタップしよう。",
         Japanese,
         {{"とびらを"}, {"「それ」を", "「それ」をタップしよう。"}}},
        {"Bỏ qua thử thách này sẽ tốn 2 mẹo(1/2). Bỏ qua hay không?", Vietnamese, {{"2 mẹo(1/2)."}}},
    };
    for (const auto& c : cases) {
        const TextStyle style{.language = c.language, .align = {0, 1}};
        // Serves as the reference: at 5000 units none of the texts has to wrap, so the widths
        // found here are those of unbroken parts.
        const TextLayout oneLine(c.text, style, Box(5000));
        // As it is measured among its neighbours.
        const auto width = [&](const char* part) { return oneLine.Find(part).value().Size().x; };
        for (const auto& [word, phrase] : c.whole) {
            // Starts just above the phrase's own width, as a narrower box would have to split it,
            // and ends a little past the width of the whole text, where no break is needed any
            // more.
            for (float box = width(phrase) + 1; box < oneLine.Bounds().Size().x + 8; box += 4) {
                const TextLayout layout(c.text, style, Box(box));
                // A word split over two lines gets a rectangle of another width than on the single
                // line. Leaving the loop at the first difference reports each word once, at the
                // narrowest box that parts it.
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
        // Even when a word has to be split, an opening bracket keeps the letter after it and a
        // closing one the letter before it. Each pair must be as wide as when it is laid out
        // alone.
        for (const char* word : c.whole) {
            EXPECT_NEAR(layout.Find(word).value().Size().x, TextLayout(word, style, Box(900)).Bounds().Size().x, 0.01)
                << word;
        }
    }
}

// Filled from the left, the first line takes everything up to "biggest" and leaves "one" by
// itself. The default style evens the lines out, which brings the two words together on the
// second.
TEST(TextLayout, BalancesCentredLines) {
    const char* text = "Which of these is the biggest one";
    EXPECT_FALSE(OnOneLine(TextLayout(text, {.align = {0, 1}}, Box(500)), "biggest", "one"));
    EXPECT_TRUE(OnOneLine(TextLayout(text, {}, Box(500)), "biggest", "one"));
    // Evened out, a line still ends at the comma.
    const TextLayout clauses("机器人会把人送回去，快过桥！", {.language = ChineseSimplified}, Box(400));
    // The text has fourteen characters, so an even split would fall after the seventh, between 送
    // and 回. Seeing them on one line shows that the comma outweighs perfect balance.
    EXPECT_TRUE(OnOneLine(clauses, "送", "回"));
}

TEST(TextLayout, ShrinksBeforeItBreaksAWord) {
    const char* word = "Geschwindigkeit";
    // With 10 as the lower limit there is room to shrink the word until it fits. The width must
    // then lie between 193.9 and 200.1, so the size found may not be much smaller than needed.
    const TextLayout shrunk(word, {.minSize = 10}, Box(200));
    EXPECT_EQ(LineCount(shrunk), 1);
    EXPECT_NEAR(shrunk.Bounds().Size().x, 197, 3.1);

    // At size 30 the word is still wider than 200 units, and only then is it split.
    const TextLayout broken(word, {.minSize = 30}, Box(200));
    EXPECT_EQ(broken.FontSize(), 30);
    EXPECT_EQ(LineCount(broken), 2);
    // Two lines at size 30 need 75 units of height and the box has 50. Without wrapping the width
    // is what fails, and Fits has to notice both.
    EXPECT_FALSE(TextLayout(word, {.minSize = 30}, Box(200, 50)).Fits());
    EXPECT_FALSE(TextLayout(word, {.wrap = false}, Box(200)).Fits());
}

TEST(TextLayout, AppliesColourTags) {
    // Five runs of colour give five pictures in reading order. Closing the inner tag returns to
    // the enclosing colour, so d is red again, and text outside the tags carries no colour. The
    // last two hex digits are the alpha: 80 is 128 of 255.
    const auto pictures = TextLayout("a <color=#ff000080>b <color=green>c</color> d</color> e", {}, Box(900)).Render(1);
    const std::optional<Color> red = Color{1, 0, 0, 128 / 255.f};
    const std::vector<std::optional<Color>> expected{{}, red, Rgb(0x008000), red, {}};
    std::vector<std::optional<Color>> colors;
    for (const TextPicture& picture : pictures) colors.push_back(picture.color);
    EXPECT_EQ(colors, expected);
}

TEST(TextLayout, ShowsTheRightCharacters) {
    // A tag that touches words on both sides gains a space there, but not next to an apostrophe or
    // an exclamation mark, nor in Korean. Malformed tags stay visible as text. Each broken UTF-8
    // sequence becomes one replacement character, however many bytes it has.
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
            // The first picture is measured against the bounds of the whole text, so the text must
            // come out as one picture. The tolerance of 0.04 units is a tenth of the font size.
            const Rect ink = layout.Render(pixelsPerUnit).at(0).rect;
            EXPECT_NEAR(ink.min.x, layout.Bounds().min.x, 0.04);
            EXPECT_NEAR(ink.max.x, layout.Bounds().max.x, 0.04);
            // A digit centred in a box around the origin should have its ink centred there too, at
            // whichever resolution it is drawn.
            const TextLayout digit("8", {.language = language, .size = 0.4f}, Box(9));
            EXPECT_NEAR(Length(digit.Render(pixelsPerUnit).at(0).rect.Centre()), 0, 0.015);
        }
    }
}

TEST(TextLayout, AnEmptyTextIsALineOfNoWidth) {
    const TextLayout layout("", {.align = {0, 1}}, {{10, 0}, {200, 100}});
    // The line sits at the left edge and the top of the box, x = 10 and y = 100, with no width but
    // a full line height of 40.
    EXPECT_EQ(layout.Bounds(), (Rect{{10, 60}, {10, 100}}));
    EXPECT_TRUE(layout.Render(1).empty());
    EXPECT_FALSE(layout.Find("a"));
}

TEST(TextLayout, OneFaceFillsInForTheOther) {
    // The line break is not counted as a missing character.
    EXPECT_EQ(MissingCharacters("Yes！\n中", English), "");
    EXPECT_EQ(MissingCharacters("ğİş\U0001f600", Japanese), "\U0001f600");
    // Two pictures, because the Latin letters and the full-width mark come from different faces.
    EXPECT_EQ(TextLayout("Yes！", {}, Box(900)).Render(1).size(), 2u);
    // A face that cannot be opened is reported, once, and draws nothing.
    EXPECT_FALSE(Font("/nowhere/face.ttf", 0).Has('a'));
}

// Words of the game's own texts that a line once parted, in the languages whose lines may part inside a word.
const std::pair<DeviceLanguage, std::vector<const char*>> WholeWords[] = {
    {Japanese,
     {"すずしく",   "ように",       "すばやく",     "飛び出した",   "逆さに",       "数えわすれる", "アメでは",
      "起こそう",   "つまずかせて", "おうち",       "ちこく",       "どろぼう",     "とびら",       "くだもの",
      "まほう",     "にげろ",       "動かそう",     "落とそう",     "くり返そう",   "取り返そう",   "受け止めよう",
      "取り出そう", "あたためよう", "やっつけよう", "つれていこう", "きょうりゅう", "見つからない", "壊れて",
      "1から3",     "前を通る",     "バナナの皮",   "2本の指",      "別の指"}},
    {ChineseSimplified,
     {"送回去", "机器人", "滑动", "松手", "1到3", "拖过去", "往回拨", "它慢下来时", "题目里的字", "两根手指", "把副本",
      "垫子", "打开空调"}},
    {ChineseTraditional,
     {"送回去", "機器人", "滑動", "放手", "1到3", "拖過去", "往回撥", "它慢下來時", "題目裡的字", "兩根手指", "把副本",
      "墊子", "打開冷氣"}},
    {Korean,
     {"꼭대기 층으로", "예의 바르게", "던진 뒤", "별 여섯 개가", "뒤집은 뒤", "사라질 때까지", "네 자리로",
      "깨질 때까지", "옮긴 뒤", "만든 뒤", "비운 사이", "댄 뒤", "두 손가락으로", "그 안에", "사탕 말고", "두 개를",
      "읽을 수", "수 없었습니다", "수도"}},
    {Vietnamese,
     {"cô bé",     "quà vặt",    "khủng long",  "hướng dương", "2 mẹo",     "cậu ấy",    "phép tính", "Coi chừng",
      "Làm mát",   "nghe giảng", "vòng quanh",  "Sau lưng",    "chìa khóa", "Sau đó",    "đồng hồ",   "băng dính",
      "cùng lúc",  "cắm điện",   "khung thành", "điều hòa",    "kéo dài",   "qua lại",   "cậu ta",    "một quả",
      "hai chiếc", "sáu chai",   "một nét",     "ba lần",      "mở khóa",   "Nhận thêm", "đã lưu",    "mọi phần"}},
};

// The words to look for are written with ordinary spaces. A no-break space is two bytes in UTF-8,
// hence the 2; each pass removes one, so searching again from the start comes to an end.
std::string Plain(std::string text) {
    for (std::size_t at; (at = text.find("\u00a0")) != std::string::npos;) text.replace(at, 2, " ");
    return text;
}

// Goes on one byte after each hit, so overlapping occurrences count as well.
std::size_t Count(std::string_view text, std::string_view word) {
    std::size_t count = 0;
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) ++count;
    return count;
}

// What a reader would stumble on where the lines part.
void ExpectReadableLines(Text& text, DeviceLanguage language, std::span<const char* const> words) {
    const std::vector<std::string> lines = text.Layout().Lines();
    // A text on a single line has no break to judge.
    if (lines.size() < 2) return;
    SCOPED_TRACE(fmt::format("{}", fmt::join(lines, " / ")));
    const bool spaced = language == Korean || language == Vietnamese;
    std::string whole;
    // Korean and Vietnamese lines part at a space that the lines no longer hold, so it is put
    // back; Chinese and Japanese lines are joined directly.
    for (const std::string& line : lines) whole += (whole.empty() || !spaced ? "" : " ") + Plain(line);
    for (const char* word : words) {
        std::size_t inLines = 0;
        for (const std::string& line : lines) inLines += Count(Plain(line), word);
        // A word lying across a break is found in the joined text but in none of the lines. With
        // "던진" ending one line and "뒤" opening the next, the counts for "던진 뒤" are 0 and 1.
        // Comparing counts also lets texts pass that do not contain the word at all.
        EXPECT_EQ(inLines, Count(whole, word)) << word << " is parted";
    }
    constexpr std::u32string_view neverFirst =
        U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー、。，．！？）」』】：；・…";
    constexpr std::u32string_view neverLast = U"（「『【";
    // Looks at each break from both sides, so the last line is visited only as the one that
    // follows.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::u32string line = DecodeUtf8(lines[i]), next = DecodeUtf8(lines[i + 1]);
        EXPECT_EQ(neverLast.find(line.back()), std::u32string_view::npos) << lines[i];
        EXPECT_EQ(neverFirst.find(next.front()), std::u32string_view::npos) << lines[i + 1];
        // A number goes with what it counts.
        const std::size_t space = line.find_last_of(U" \u00a0");
        // The last word of the line, or the whole line where it has no space. It is a view into
        // line and must not outlive it.
        const std::u32string_view last =
            std::u32string_view(line).substr(space == std::u32string::npos ? 0 : space + 1);
        // A line ending in "2" with "mẹo" on the next fails here. The test for emptiness is needed
        // because all_of holds for an empty range, which is what a trailing space leaves.
        EXPECT_FALSE(spaced && !last.empty() &&
                     std::ranges::all_of(last, [](char32_t c) { return c >= '0' && c <= '9'; }))
            << lines[i];
    }
}

}  // namespace

// Each question and hint in the question line and the hint panel, and every panel's text, as each shape lays them out.
TEST_F(GameTest, TheGamesTextsKeepTheirWordsWholeOnEveryShape) {
    for (const auto& [language, words] : WholeWords) {
        // Language and screen are set before the launch, so that the game starts up with them.
        stage.device.language = language;
        for (const PixelSize screen : EveryShape) {
            SCOPED_TRACE(fmt::format("{} on {}x{}", LanguageName(language), screen.x, screen.y));
            stage.device.screen = screen;
            stage.Launch();
            const SceneObject canvas = SceneRoot().Child("UICanvas");
            // Panels that are hidden at the start are opened too, and a frame is run before their
            // texts are examined.
            for (const auto& panel : canvas.GetAll<UIPanel>()) panel->Show();
            stage.Frame();
            for (const auto& text : canvas.GetAll<Text>()) ExpectReadableLines(*text, language, words);
            Text& question = *SceneRoot().Child("Question").Get<Text>();
            Text& hint = *SceneRoot().Child("TipsPanel/TipsText").Get<Text>();
            for (const auto& [id, string] : LanguageManager::StringClass::stringDict) {
                // Ids that leave 1 when divided by 3 go to the question line, the others to the
                // hint panel: 4 is laid out as a question, 5 and 6 as hints.
                Text& text = id % 3 == 1 ? question : hint;
                // No frame is run after this, so Layout must take up the new string by itself.
                text.text = string;
                SCOPED_TRACE(fmt::format("string {}", id));
                ExpectReadableLines(text, language, words);
            }
        }
    }
}
