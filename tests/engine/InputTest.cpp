/*
 * Checks how touches become pointer state, clicks, scrolling and typed text. The tests press, move
 * and lift at world positions, then look at Input, at the steps a probe reports or at the names
 * that clicked buttons leave. LoadCanvas puts a canvas over an object with a collider, which shows
 * whether a press stopped at the canvas or went on into the level.
 */
#include "engine/input/Input.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/ScrollView.h"
#include "tests/support/EngineTest.h"

class InputTest : public EngineTest {
protected:
    /// Every button notes its name when clicked.
    void LoadCanvas(const std::string& content) {
        Load("<Object name='World'><BoxCollider size='20'/><Probe/></Object><Object><Canvas/>" + content + "</Object>");
        for (const auto& button : root.GetAll<Button>()) {
            button->Clicked += [this, button] { clicks.push_back(button->Object().Name()); };
        }
    }

    Lines clicks;
};

TEST_F(InputTest, TheQuickestTapsAreEachSeenByOneFrameAndOnePhysicsStep) {
    Load("<Probe/>");
    std::map<std::string_view, std::string> seen;
    Probe::listener = [&](Probe&, std::string_view step, SceneObject) {
        if (Input::PointerDown()) seen[step] += 'd';
        if (Input::PointerUp()) seen[step] += 'u';
    };
    // Five frames a round, so that the frame without a step falls on every part of it.
    std::string expected;
    for (int round = 0; round < 6; ++round) {
        // Each tap must show as one d and one u, in the frames as well as in the physics steps, so
        // two taps add dudu.
        Tap({0, 0});
        Tap({1, 0});
        Frames(1);
        expected += "dudu";
    }
    // The extra frames give the last tap time to reach a physics step before the two records are
    // compared.
    Frames(3);
    EXPECT_EQ(seen["Update"], expected);
    EXPECT_EQ(seen["Physics"], expected);
}

TEST_F(InputTest, ASecondFingerIsNeverThePointerAndCanBeSwitchedOff) {
    Press({0, 0});
    Press({1, 1}, 1);
    EXPECT_FALSE(Input::PointerDown());
    Move({2, 1}, 1);
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Moved);
    // The finger moved by one world unit and the delta reads 133.4, so deltas are in pixels and
    // not in world units.
    EXPECT_TRUE(IsNear(Input::Touches()[1].delta, {133.4f, 0}, 0.01f));
    Lift(1);
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Ended);

    Input::SetMultiTouch(false);
    // With multi-touch off, the second press leaves no touch, and the pointer stays with the first
    // finger at the origin.
    Press({1, 1}, 1);
    EXPECT_EQ(Input::Touches().size(), 1u);
    EXPECT_TRUE(IsNear(Input::PointerWorld(), {0, 0}));
}

TEST_F(InputTest, APressThatTheCanvasTakesNeverReachesTheLevel) {
    // The stretched image covers the whole canvas, yet the press at (2, 0) further down reaches
    // World. An image without blocksPresses lets presses through.
    LoadCanvas(R"(<Object name="Ok" size="200"><Button/></Object><Object stretch="0 0 1 1"><Image/></Object>)");
    Press({0, 0});
    EXPECT_FALSE(Input::PointerDown());
    // The finger leaves the button while held. The touch still belongs to the canvas until it
    // lifts, so the level sees none of it.
    Move({2, 0});
    EXPECT_TRUE(Input::Touches().empty());
    Lift();
    EXPECT_EQ(Heard("Down"), Lines{});

    // Nor does one that began in the level click what it ends on.
    Press({2, 0});
    Move({0, 0});
    Lift();
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_EQ(Heard("Down"), Lines{"World Down"});
    EXPECT_EQ(clicks, Lines{});
}

TEST_F(InputTest, AButtonClicksOnlyIfNothingIsInItsWay) {
    LoadCanvas(R"(<Object name="Ok" size="200"><Button/></Object>
                  <Object name="Dialog" stretch="0 0 1 1" active="false"><Image blocksPresses="true"/></Object>)");
    Press({0, 0});
    // The dialog opens between press and lift, so the lift no longer clicks the button beneath.
    // The next tap lands on the dialog.
    The("Dialog").Show();
    Lift();
    Tap({0, 0});
    The("Dialog").Hide();
    The("Ok").Get<Button>()->interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, Lines{});
    // World heard nothing either: a button that is not interactable still keeps the press from the
    // level.
    EXPECT_EQ(Heard("Down"), Lines{});

    The("Ok").Get<Button>()->interactable = true;
    // This handler destroys the button's whole tree during its own click, which the input code
    // must survive. The engine is paused as well, and the click must still come.
    The("Ok").Get<Button>()->Clicked += [this] { root.Destroy(); };
    engine.paused = true;
    Tap({0.74f, 0});  // On the rim, which shrinks away from the finger.
    EXPECT_EQ(clicks, Lines{"Ok"});
    EXPECT_FALSE(root);
}

TEST_F(InputTest, AScrollViewTellsATapFromADragClipsAndStopsAtItsEnd) {
    LoadCanvas(R"(<Object name="View" size="400"><ScrollView content="List"/>
        <Object name="List" size="400 1200" anchor="0.5 1" pivot="0.5 1">
          <Object name="First" pos="0 400" size="400"><Button/></Object>
          <Object name="Second" size="400"><Button/></Object>
          <Object name="Last" pos="0 -400" size="400"><Button/></Object>
        </Object></Object>)");
    // Second lies 400 pixels below the centre, about 3 units, but the view ends 200 pixels from
    // it. The tap falls on the clipped part and must not click.
    Tap({0, -3});
    Press({0, 0});
    // A move of 0.05 units is about 7 pixels, little enough to remain a tap.
    Move({0, 0.05f});
    Lift();
    EXPECT_EQ(clicks, Lines{"First"});

    Press({0, -1});
    for (const float y : {-0.5f, 0.f, 0.5f}) Move({0, y});
    Lift();
    Run(3);
    // The finger covers only 1.5 units, about 200 pixels, and the list runs on by itself. It stops
    // at 1200 of content less 400 of view, which is 800.
    EXPECT_NEAR(The("List").AnchoredPosition().y, 800, 0.1f);
    Tap({0, 0});
    The("View").Get<ScrollView>()->ScrollTo(The("Second"));
    Tap({0, 0});
    EXPECT_EQ(clicks, (Lines{"First", "Last", "Second"}));
}

TEST_F(InputTest, AFieldTakesWholeCharactersOnlyWhileItHasTheFocus) {
    Load("<Object name='Field' size='2 1'><InputField characterLimit='3'/></Object>");
    const auto type = [this](const char* text) {
        device.typed = text;
        Frames(1);
        return The("Field").Get<InputField>()->text;
    };
    EXPECT_EQ(type("x"), "");
    Tap({0, 0});
    // The backspace finds nothing to remove and the tab is dropped. The limit of 3 counts
    // characters, not bytes, so the second é no longer fits.
    EXPECT_EQ(type("\b1\t四éé"), "1四é");
    // Two backspaces remove two whole characters and leave 1, then 2 is added. The newline ends
    // the focus, so 3 and the x after it are lost.
    EXPECT_EQ(type("\b\b2\n3"), "12");
    EXPECT_EQ(type("x"), "12");
    Tap({0, 0});
    // A tap outside the field takes the focus away, and so does hiding the field further down.
    Tap({0, 2});
    EXPECT_EQ(type("x"), "12");
    Tap({0, 0});
    The("Field").Hide();
    EXPECT_EQ(type("x"), "12");
}
