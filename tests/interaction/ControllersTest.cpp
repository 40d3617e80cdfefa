/*
 * Drives the touch and contact controllers with simulated fingers and compares the events that the
 * level raises with an expected list. LoadLevel builds a scene from a template and subscribes to
 * the level's events, which gather as text in the order they come. The tests then press, move,
 * lift or let frames pass, and read the list through Heard. Positions are checked as well where an
 * event alone would not show what moved.
 */
#include <fmt/core.h>

#include "interaction/Controllers.h"

#include "core/BaseLevel.h"
#include "core/StateManager.h"
#include "tests/support/EngineTest.h"

class ControllersTest : public EngineTest {
protected:
    /// The level notes its events as "Kind Name".
    void LoadLevel(const std::string& content, bool multiFinger = false) {
        Load(fmt::format("<StateManager/><PlayerController MultiFinger='{}'/>{}", multiFinger, content));
        BaseLevel& level = *root.Add<BaseLevel>();
        const auto note = [this](std::string kind) {
            // The fold appends a space and a name for each object the event carries, so a contact
            // of two objects reads "Meet Ball Hoop" and a click on one reads "Click Toy".
            return [=, this](auto... objects) { heard.push_back((kind + ... + (" " + objects.Name()))); };
        };
        level.ClickHappen += note("Click");
        level.DragHappen += note("Drag");
        level.HoldHappen += note("Hold");
        level.SlideHappen += note("Slide");
        level.ColliderHappen += note("Meet");
        level.ColliderFinish += note("Part");
        level.CollisionHappen += note("Hit");
        level.CollisionFinish += note("Leave");
        Frames(1);
    }

    // The controller text goes into a tag of its own, so it may carry attributes after the type,
    // as in "SlideController slideType='Left'".
    static std::string Toy(std::string_view controller, std::string_view name = "Toy", float x = 0) {
        return fmt::format("<Object name='{}' pos='{} 0'><BoxCollider size='1'/><{}/></Object>", name, x, controller);
    }

    void Swipe(Vec2 to) {
        Press({0, 0});
        Move(to);
        Lift();
    }
};

// The second box covers x from 0.25 to 0.75 and lies in front, so the tap at 0.4 is inside both
// boxes but does not reach the toy. The one click comes from the press at 0 that is let go at (2,
// 2), outside the toy.
TEST_F(ControllersTest, AClickFiresOnReleaseAnywhereButOnlyForTheFrontmost) {
    LoadLevel(Toy("ClickController") + "<Object pos='0.5 0'><BoxCollider size='0.5'/></Object>");
    Tap({2, 0});
    Tap({0.4f, 0});
    Press({0, 0});
    Move({2, 2});
    EXPECT_EQ(Heard(), Lines{});
    Lift();
    Tap({2, 0});
    EXPECT_EQ(Heard(), Lines{"Click Toy"});
}

TEST_F(ControllersTest, ARefusedOrInterruptedPressDoesNotSeizeTheNextOne) {
    LoadLevel(Toy("DragController"));
    const std::function<void(bool)> gates[] = {
        [](bool open) { StateManager::Set(open ? GameState::Playing : GameState::Stop); },
        [this](bool open) { The("Toy").Get<DragController>()->SetEnabled(open); },
    };
    // A press made while the gate is shut must leave nothing behind: if the toy stayed seized, the
    // tap at (2, 2) after the gate opens would drag it there.
    for (const auto& gate : gates) {
        gate(false);
        Tap({0, 0});
        gate(true);
        Tap({2, 2});
    }
    EXPECT_EQ(Heard(), Lines{});

    Press({0, 0});
    // The toy is hidden while held, so the finger lifts when the toy is not there to see it. Once
    // shown again, it must not follow the next tap.
    The("Toy").Hide();
    Lift();
    The("Toy").Show();
    Tap({2, 2});
    EXPECT_TRUE(IsNear(The("Toy").Position(), {0, 0}));
}

TEST_F(ControllersTest, ADragKeepsItsGripAndOnlyALockedOneGlidesHome) {
    // The parent's scale puts the toy at x 0.8. Pressed at x 1, it trails the finger by 0.2 and so
    // reaches (1.8, 2). A free toy rests there, and a locked one returns to (0.8, 0).
    for (const auto& [type, rest] : {std::pair("Free", Vec2{1.8f, 2}), std::pair("Lock", Vec2{0.8f, 0})}) {
        LoadLevel(fmt::format("<Object scale='0.8'>{}</Object>",
                              Toy(fmt::format("DragController drageType='{}'", type), "Toy", 1)));
        Press({1, 0});
        Move({2, 2});
        Frames(1);
        EXPECT_TRUE(IsNear(The("Toy").Position(), {1.8f, 2}));
        Lift();
        // Just after the lift even the locked toy is still high up, which tells a glide from a
        // jump.
        EXPECT_GT(The("Toy").Position().y, 1.5f);
        Run(1);
        EXPECT_TRUE(IsNear(The("Toy").Position(), rest)) << type;
        EXPECT_EQ(Heard(), Lines(3, "Drag Toy"));
    }
}

TEST_F(ControllersTest, ASlideFiresOnceForItsDirectionOrAnyVerticalSwipe) {
    const std::tuple<const char*, Vec2, unsigned> cases[] = {
        {"Left", {-1, 0}, 1}, {"Left", {1, 0}, 0},        {"Left", {0, 1}, 1},  {"Left", {-0.7f, 0.7f}, 0},
        {"Right", {1, 0}, 1}, {"Right", {-1, 0}, 0},      {"Up", {0, -1}, 1},   {"Up_Down", {1, 0}, 0},
        {"Down", {1, 0}, 0},  {"Left_Right", {-1, 0}, 1}, {"AllDir", {1, 0}, 1}};
    // The second, equal swipe shows that a slide fires only once. "Left" also answers to a
    // vertical swipe, but not to an exact diagonal.
    for (const auto& [type, way, fires] : cases) {
        LoadLevel(Toy(fmt::format("SlideController slideType='{}' slideDis='100'", type)));
        Swipe(way);
        Swipe(way);
        EXPECT_EQ(Heard().size(), fires) << type << " " << way.x << "," << way.y;
    }
}

TEST_F(ControllersTest, ARepeatingSlideFiresInEveryFrameOfMovement) {
    LoadLevel(Toy("SlideController slideType='Right' isRepeatSlide='true'"));
    Press({0, 0});
    // Counted from 0, the finger goes right, right, nowhere, left and right, which makes three
    // steps in the wanted direction.
    for (const float x : {0.01f, 0.02f, 0.02f, 0.01f, 0.03f}) Move({x, 0});
    EXPECT_EQ(Heard().size(), 3u);
}

TEST_F(ControllersTest, TwoFingersHoldTwoThingsOnlyInMultiFingerMode) {
    for (const bool multiFinger : {false, true}) {
        LoadLevel(Toy("HoldController", "A") + Toy("HoldController", "B", 2), multiFinger);
        Press({0, 0});
        Press({2, 0}, 1);
        // Drops what the two presses raised, so that the next check sees a single frame.
        Heard();
        Frames(1);
        EXPECT_EQ(Heard(), (multiFinger ? Lines{"Hold A", "Hold B"} : Lines{"Hold A"}));
        Lift(0);
        Frames(1);
        // With one finger allowed, the second press is not taken up even after the first finger
        // has gone.
        EXPECT_EQ(Heard(), Lines(multiFinger ? 2 : 0, "Hold B"));
        Lift(1);
        Frames(1);
        EXPECT_EQ(Heard(), Lines{});
    }
}

TEST_F(ControllersTest, InMultiFingerModeAClickFiresOnThePressAndADragOnlyOnMovement) {
    LoadLevel(Toy("ClickController", "Bell", 2) + Toy("DragController"), true);
    Press({2, 0});
    EXPECT_EQ(Heard(), Lines{"Click Bell"});
    Lift();
    Press({0, 0});
    // The press before and the five still frames after add no drag in this mode, so this one step
    // gives the one event.
    Move({0, 1});
    Frames(5);
    EXPECT_EQ(Heard(), Lines{"Drag Toy"});
}

TEST_F(ControllersTest, ContactsAreRaisedForTargetsOnlyAndInAnyState) {
    LoadLevel(R"(<Object name="Ball" pos="0 3">
                   <CircleCollider radius="0.2" solid="true"/><RigidBody/><ColliderController target="Hoop, Floor"/>
                 </Object>
                 <Object name="Cloud" pos="0 2"><BoxCollider size="0.3"/></Object>
                 <Object name="Hoop" pos="0 1"><BoxCollider size="0.3"/></Object>
                 <Object name="Floor" pos="0 -1"><BoxCollider size="1" solid="true"/></Object>)");
    // Contacts must be raised although the game is stopped. The ball falls through Cloud, which is
    // no target and is not heard of, and through Hoop, then lands on the solid Floor.
    StateManager::Set(GameState::Stop);
    Run(2);
    // The ball rests on the floor, so only taking the floor away ends that contact.
    The("Floor").Hide();
    Frames(2);
    EXPECT_EQ(Heard(), (Lines{"Meet Ball Hoop", "Part Ball Hoop", "Hit Ball Floor", "Leave Ball Floor"}));
}
