#include <gtest/gtest.h>

#include "ui/CanvasFit.h"

namespace {

constexpr float Height = 1334;
const Rect Margins{{16, 16}, {16, 16}};

struct Case {
    float width;
    float dialog;  ///< A 664 wide card whose narrowest button is 104.
    float page;    ///< A 750 by 960 page without margins, arrows 110 wide, growing to 1.25.
};

// Canvas widths from the narrowest phone (1440x3360) to the widest tablet (1768x2208).
constexpr Case Cases[] = {
    {572, 0.8133f, 0.7627f}, {600, 0.8554f, 0.8f}, {667, 0.9563f, 0.8893f}, {750, 1, 1},
    {834, 1, 1.112f},        {953, 1, 1.25f},      {1067, 1, 1.25f},
};

}  // namespace

TEST(CanvasFit, ShrinksToANarrowCanvasKeepsItsSizeWhereItFitsAndGrowsOnlyAsFarAsAllowed) {
    const FitRule dialog{.design = {664, 700}, .insets = Margins, .narrowestButton = 104};
    const FitRule page{.design = {750, 960}, .grow = 1.25f, .narrowestButton = 110};
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.width);
        const Vec2 canvas{c.width, Height};
        EXPECT_NEAR(FitScale(canvas, dialog), c.dialog, 1e-3f);
        EXPECT_NEAR(FitScale(canvas, page), c.page, 1e-3f);
        for (const FitRule& rule : {dialog, page}) {
            const float scale = FitScale(canvas, rule);
            EXPECT_GE(rule.narrowestButton * scale, FingerWidth - 1e-3f);
            EXPECT_LE(rule.design.x * scale, c.width - rule.insets.min.x - rule.insets.max.x + 1e-3f);
        }
    }
}

TEST(CanvasFit, AFingerWinsOverTheRoomAndTheHeightLimitsTheGrowth) {
    // Buttons of 100 cannot go below 0.8, though the room asks for 0.72.
    EXPECT_FLOAT_EQ(FitScale({572, Height}, {.design = {750, 1000}, .narrowestButton = 100}), 0.8f);
    // A wide canvas, but the content is as tall as the room.
    EXPECT_FLOAT_EQ(FitScale({1067, Height}, {.design = {720, 1250}, .insets = {{0, 84}, {0, 0}}, .grow = 1.3f}), 1);
    // Nothing to press: only the room counts.
    EXPECT_NEAR(FitScale({572, Height}, {.design = {640, 130}, .insets = Margins}), 0.84375f, 1e-3f);
}

TEST(CanvasFit, SitsInTheMiddleOfTheRoomAndCanStretchToItsHeight) {
    const FitRule win{.design = {720, 1000}, .insets = {{16, 60}, {16, 24}}, .grow = 1.3f, .fillHeight = true};
    EXPECT_EQ(FitCentre(win), Vec2(0, 18));
    // Tall and narrow: scaled to the width, and as tall as the room in its own units.
    const float narrow = FitScale({572, Height}, win);
    EXPECT_NEAR(narrow, 0.75f, 1e-3f);
    EXPECT_NEAR(FitSize({572, Height}, win, narrow).y, 1250 / narrow, 0.01f);
    // Wide: the height limits it, and the content keeps its own size.
    const float wide = FitScale({1067, Height}, win);
    EXPECT_NEAR(wide, 1.25f, 1e-3f);
    EXPECT_EQ(FitSize({1067, Height}, win, wide), Vec2(720, 1000));
    EXPECT_EQ(FitSize({572, Height}, {.design = {664, 700}}, 0.8f), Vec2(664, 700));
}
