/*
 * Checks the scratch-off mask, the counter of quick taps and a few helpers for paths, colours and
 * numbers. The mask tests rub with strokes of twelve steps and then read the alpha of single
 * texels to see what was cleared. The remaining tests need no scene and call the helpers directly.
 */
#include "engine/canvas/RawImage.h"
#include "interaction/Gestures.h"
#include "interaction/GetBezierPath.h"
#include "interaction/GetColor.h"
#include "interaction/GetNumber.h"
#include "interaction/ScratchMask.h"
#include "tests/support/EngineTest.h"

namespace {

class MaskTest : public EngineTest {
protected:
    // The picture is 2.6 by 1.48 units, and the brush half a unit in radius.
    void SetUp() override {
        Load("<Object name='Mask'><RawImage sprite='Level96/steam'/><EraseMask rate='90'/></Object>");
        mask = The("Mask").Get<EraseMask>();
        mask->eraserEndEvent += [this] { ++ends; };
        Frames(1);
    }

    void Stroke(Vec2 from, Vec2 to) {
        Press(from);
        for (int step = 1; step <= 12; ++step) Move(Lerp(from, to, static_cast<float>(step) / 12));
        Lift();
        Run(0.25f);
    }

    bool IsClearAt(Vec2 point) const {
        Texture& texture = *The("Mask").Get<RawImage>()->texture;
        // There are 100 texels to a unit, counted from the picture's centre, and rows run
        // downwards, hence the minus. On 260 by 148 texels the point (-1, 0.5) is column 30, row
        // 24. The point must lie inside the picture, as the index is not checked.
        const PixelSize texel = texture.Size() / 2 + PixelSize(point.x * 100, point.y * -100);
        return texture.Texels()[texel.y * texture.Size().x + texel.x].a == 0;
    }

    Ref<EraseMask> mask;
    int ends = 0;
};

TEST_F(MaskTest, ClearsUnderTheFingerOnlyAndJoinsNoSeparateStrokes) {
    Stroke({-1, 0.6f}, {-1, 0.4f});
    Stroke({1, 0.6f}, {1, 0.4f});
    EXPECT_TRUE(IsClearAt({-1, 0.5f}));
    EXPECT_FALSE(IsClearAt({-1, -0.5f}));
    // The brush reaches only to x -0.5 and 0.5 from the two strokes, so a cleared middle would
    // mean that they had been joined.
    EXPECT_FALSE(IsClearAt({0, 0.5f}));
}

TEST_F(MaskTest, EndsOnceWhenEnoughIsGoneAndCountsNothingTwice) {
    // These strokes reach down to y -0.1, at most about 57% of the picture. Counted three times
    // over they would pass the rate of 90 and end it too early.
    for (int i = 0; i < 3; ++i) Stroke({-1.2f, 0.4f}, {1.2f, 0.4f});
    EXPECT_EQ(ends, 0);
    Stroke({-1.2f, -0.4f}, {1.2f, -0.4f});
    Run(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(The("Mask").IsActive());
}

TEST_F(MaskTest, IgnoresInputWhileLockedAndStartsWholeOnTheNextAttempt) {
    mask->isEndEraser = true;
    Stroke({-1, 0}, {1, 0});
    EXPECT_FALSE(IsClearAt({0, 0}));
    mask->isEndEraser = false;
    Stroke({-1, 0}, {1, 0});
    EXPECT_TRUE(IsClearAt({0, 0}));
    // Loads the same picture again, which must not show what was rubbed out of it before.
    SetUp();
    EXPECT_FALSE(IsClearAt({0, 0}));
}

TEST(TapStreak, FiresOnceAndStartsOverAfterAPause) {
    TapStreak streak{.taps = 2};
    EXPECT_FALSE(streak.Tap());
    // After 2.1 seconds the next tap counts as a first one, while after 1.9 seconds it still
    // completes the pair. The last tap begins a new streak.
    streak.Step(2.1f);
    EXPECT_FALSE(streak.Tap());
    streak.Step(1.9f);
    EXPECT_TRUE(streak.Tap());
    EXPECT_FALSE(streak.Tap());
}

TEST(Helpers, ArcsColoursAndShortNumbers) {
    const auto path = GetBezierPath::setPath({0, 0}, {2, 0}, 1);
    EXPECT_TRUE(IsNear(path[5], {1, 0.5f}));
    EXPECT_EQ(path.back(), Vec2(2, 0));
    EXPECT_EQ(GetColor::StringToColor("FF0000"), Color(1, 0, 0, 1));
    EXPECT_EQ(GetColor::StringToColor(""), Color(0, 0, 0, 1));
    EXPECT_THROW(GetColor::StringToColor("yellow"), ScriptError);
    // Decimals are cut, not rounded, as 1599 gives 1.5K, and a zero decimal is dropped.
    for (const auto& [number, text] : {std::pair{999, "999"}, {1599, "1.5K"}, {150'000, "150K"}, {2'500'000, "2.5M"}}) {
        EXPECT_EQ(GetNumber::GetStrNum(number), text);
    }
}

}  // namespace
