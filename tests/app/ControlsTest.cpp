/*
 * Feeds made-up SDL events to Controls and compares what its frames then hand to the game:
 * fingers, tilt, orientation and typed text. A test sends its events first and then takes frames
 * with Run or Trace. Both draw on the same Controls, so frames used up by one check are gone for
 * the next.
 */
#include "app/Controls.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace {

/// A screen of 750 by 1000 at half size, with bars of 100 to its left and right.
class ControlsTest : public testing::Test {
protected:
    void Send(const SDL_Event& event) { controls.Handle(event, {575, 500}); }
    void Button(Uint32 type, Uint8 button, int x, int y) {
        Send({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    void Click(Uint8 button, int x, int y) {
        Button(SDL_MOUSEBUTTONDOWN, button, x, y);
        Button(SDL_MOUSEBUTTONUP, button, x, y);
    }
    void MoveTo(int x, int y) { Send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    void Key(Uint32 type, SDL_Keycode key) { Send({.key = {.type = type, .keysym = {.sym = key}}}); }

    // Hands back only the last frame's input. What the earlier frames reported is lost, which is
    // why Trace asks for one frame at a time.
    DeviceInput Run(int frames) {
        DeviceInput input;
        while (frames-- > 0) input = controls.NextFrame({0, -1, 0});
        return input;
    }

    /// The fingers of the next frames, as "id@x,y", with "^" when lifted and "|" after each frame.
    std::string Trace(int frames) {
        std::string trace;
        while (frames-- > 0) {
            for (const Finger& finger : Run(1).fingers) {
                trace += fmt::format("{}@{:.0f},{:.0f}{} ", finger.id, finger.position.x, finger.position.y,
                                     finger.lifted ? "^" : "");
            }
            trace += "| ";
        }
        return trace;
    }

    Controls controls{{750, 1000}, [](std::string_view name) {
                          return name == "Left" ? std::optional(Vec2{90, 80}) : std::nullopt;
                      }};
};

TEST_F(ControlsTest, GesturesWithinOneFrameAreSpreadOverSeveral) {
    // From window to picture: take the middle of the pixel, subtract the bar, double, and count y
    // from the bottom. Here x is (150.5 - 100) * 2 = 101 and y is 1000 - 50.5 * 2 = 899.
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 150, 50);
    // 560 lies on the right bar and would give 921, so the finger stops at the picture's edge,
    // 750.
    MoveTo(560, 50);
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 560, 50);
    Click(SDL_BUTTON_LEFT, 20, 50);  // On the bar.
    Click(SDL_BUTTON_LEFT, 200, 450);
    EXPECT_EQ(Trace(6), "0@101,899 | 0@750,899 | 0@750,899^ | 1@201,99 | 1@201,99^ | | ");
}

TEST_F(ControlsTest, ARestingFingerMakesTheMouseTheSecond) {
    Click(SDL_BUTTON_RIGHT, 150, 50);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 50);
    MoveTo(250, 50);
    EXPECT_EQ(Trace(2), "0@101,899 1@201,899 | 0@101,899 1@301,899 | ");
    // The second right click lifts the resting finger, while the mouse's finger stays down and
    // keeps its id 1.
    Click(SDL_BUTTON_RIGHT, 250, 50);
    EXPECT_EQ(Trace(2), "0@101,899^ 1@301,899 | 1@301,899 | ");
    EXPECT_FALSE(controls.RestingFinger());
}

TEST_F(ControlsTest, ATouchScreenGivesOneFingerForEachTouch) {
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 8, .x = 0.5f, .y = 0.25f}});
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 3, .x = 0.5f, .y = 0.5f}});
    Send({.tfinger = {.type = SDL_FINGERMOTION, .fingerId = 3, .x = 0.5f, .y = 0.75f}});
    // SDL's ids 8 and 3 come out as 0 and 1. This event carries no position, so finger 0 is lifted
    // where it last was.
    Send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 8}});
    EXPECT_EQ(Trace(2), "0@375,750 1@375,500 | 0@375,750^ 1@375,250 | ");
}

TEST_F(ControlsTest, AnArrowKeyHoldsAStillFingerOnItsButton) {
    Key(SDL_KEYDOWN, SDLK_UP);  // There is no such button.
    Key(SDL_KEYDOWN, SDLK_LEFT);
    // A repeat from the held key must not put down a second finger.
    Send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_LEFT}}});
    EXPECT_EQ(Trace(2), "0@90,80 | 0@90,80 | ");
    Key(SDL_KEYUP, SDLK_LEFT);
    EXPECT_EQ(Trace(2), "0@90,80^ | | ");
}

TEST_F(ControlsTest, PressesFollowThePictureAsItTiltsAndTurns) {
    Key(SDL_KEYDOWN, SDLK_e);
    EXPECT_GT(Run(60).acceleration.x, 0.8f);
    // The top now leans to the right, so what is straight above the middle is the picture's left half.
    Click(SDL_BUTTON_LEFT, 287, 50);
    // Upright, this press would be at x 375. The second frame is the one that lifts the finger,
    // and it still reports the position.
    EXPECT_LT(Run(2).fingers.at(0).position.x, 340);
    Key(SDL_KEYUP, SDLK_e);
    EXPECT_EQ(Run(60).acceleration.x, 0);

    Key(SDL_KEYDOWN, SDLK_f);
    EXPECT_EQ(Run(60).orientation, DeviceOrientation::PortraitUpsideDown);
    Click(SDL_BUTTON_LEFT, 150, 50);
    // Half a turn makes 101,899 into 750 - 101 = 649 and 1000 - 899 = 101. The id is 1 because the
    // click above used 0.
    EXPECT_EQ(Trace(1), "1@649,101 | ");
    Key(SDL_KEYDOWN, SDLK_f);
    EXPECT_EQ(Run(60).orientation, DeviceOrientation::Portrait);
}

TEST_F(ControlsTest, WhileTypingKeysOnlyType) {
    controls.SetTyping(true);
    Send({.text = {.type = SDL_TEXTINPUT, .text = "f"}});
    // The F key adds no second "f": letters come from the text event, and only Backspace and
    // Return are typed from their keys.
    for (const SDL_Keycode key : {SDLK_f, SDLK_q, SDLK_LEFT, SDLK_BACKSPACE, SDLK_RETURN}) Key(SDL_KEYDOWN, key);
    const DeviceInput input = Run(1);
    EXPECT_EQ(input.typed, "f\b\n");
    EXPECT_EQ(input.keys, "");
    EXPECT_TRUE(input.fingers.empty());
    EXPECT_EQ(controls.Degrees(), 0);
}

TEST_F(ControlsTest, TheClickThatClosesTheHelpDoesNotReachTheGame) {
    Key(SDL_KEYDOWN, SDLK_F1);
    EXPECT_TRUE(controls.ShowsHelp());
    Click(SDL_BUTTON_LEFT, 200, 200);
    EXPECT_FALSE(controls.ShowsHelp());
    EXPECT_EQ(Trace(1), "| ");
}

}  // namespace
