/*
 * Checks the components that move things by dragging, each in a small scene under "Root" and with
 * one finger. A test loads its template, drags between two world points and compares where the
 * objects end up. Most presses are placed on purpose just inside or outside a box, since what lies
 * under the finger at the press decides what may move.
 */
#include "tests/interaction/FingerTest.h"

using DraggersTest = FingerTest;

TEST_F(DraggersTest, SceneScrollsWithinItsLimitsButNotFromAController) {
    Load(R"(<SlideSceneController LeftLimt="-3"/><Object><BoxCollider size="1"/><ClickController/></Object>)");
    // This press lands on the box with the controller, so the scene must stay. The later drags
    // start at y 2, above the box.
    Drag({0, 0}, {-1, 0});
    EXPECT_TRUE(IsAt("Root", {0, 0}));
    // The scene travels further than the finger: 0.3 units of movement take it 2 units. The next
    // two drags would overshoot, and so stop at -3 and at 0.
    Drag({0, 2}, {-0.3f, 2});
    EXPECT_TRUE(IsAt("Root", {-2, 0}, 0.1f));
    Drag({0, 2}, {-2, 2});
    EXPECT_TRUE(IsAt("Root", {-3, 0}));
    Drag({0, 2}, {2, 2});
    EXPECT_TRUE(IsAt("Root", {0, 0}));
}

TEST_F(DraggersTest, TreeSlidesBetweenItsLimitsWhenItIsPressed) {
    Load(R"(<Object name="Tree"><BoxCollider size="1"/><TreeS downLimt="-0.5" upLimit="1"/></Object>)");
    Drag({2, 0}, {2, 1});
    EXPECT_TRUE(IsAt("Tree", {0, 0}));
    Drag({0, 0}, {0, 1});
    EXPECT_TRUE(IsAt("Tree", {0, 1}, 0.15f));
    // The tree now stands at y 1, so the finger has to take it there. One unit down carries it to
    // its lower limit, half a unit below its start.
    Drag({0, 1}, {0, 0});
    EXPECT_TRUE(IsAt("Tree", {0, -0.5f}, 0.15f));
}

TEST_F(DraggersTest, MoveLimitJumpsHomeAndTheSliderKeepsToItsTrack) {
    Load(R"(<Object name="Thing"><BoxCollider size="1"/><MoveLimit/></Object>
            <Object name="Knob" pos="0 -2"><SliderLimit leftLimit="-1" rightLimit="1.5"/></Object>)");
    Press({0, 0});
    Move({1, 1});
    // The press was on Thing, yet the knob follows the finger's x, keeps its own y, and stops at
    // 1.5 when the finger goes on to 2.
    EXPECT_TRUE(IsAt("Knob", {1, -2}));
    Move({2, 1});
    EXPECT_TRUE(IsAt("Thing", {2, 1}));
    EXPECT_TRUE(IsAt("Knob", {1.5f, -2}));
    Lift();
    EXPECT_TRUE(IsAt("Thing", {0, 0}));
}

TEST_F(DraggersTest, MySelfDragTakesOnlyALoneDraggableThing) {
    Load(R"(<MySelfDrag/><Object pos="0.8 0"><BoxCollider size="1"/></Object>
            <Object name="Thing"><BoxCollider size="1"/><DragController/></Object>)");
    // The plain box covers x from 0.3 to 1.3 and Thing from -0.5 to 0.5. So 1 hits only the plain
    // box, 0.4 hits both, and -0.2 hits Thing alone, which is the one case that drags.
    Drag({1, 0}, {1, 2});
    Drag({0.4f, 0}, {0.4f, 2});
    EXPECT_TRUE(IsAt("Thing", {0, 0}));
    Drag({-0.2f, 0}, {-0.2f, 2});
    EXPECT_TRUE(IsAt("Thing", {0, 2}));
}

TEST_F(DraggersTest, AFastFingerLosesABodyOnTheShortLeashFirst) {
    Load(R"(<Object name="Long"><BoxCollider size="1"/><RigidBody type="Kinematic"/><RigidbodyDragController/></Object>
            <Object name="Short" pos="0 2"><BoxCollider size="1"/><RigidBody type="Kinematic"/><PlayerCollision/></Object>)");
    for (const float y : {0.f, 2.f}) {
        Press({0, y});
        // The whole way is covered in one frame, which puts the finger outside the box of
        // half-width 0.5 before the body can follow.
        Move({0.8f, y}, 1);
        Lift();
    }
    EXPECT_TRUE(IsAt("Long", {0.8f, 0}));
    EXPECT_TRUE(IsAt("Short", {0, 2}));
}

TEST_F(DraggersTest, ObjectDraggerKeepsItsGripOrItsPlane) {
    Load(R"(<Object name="Free" pos="0 -2"><BoxCollider size="1"/><ObjectDragger/></Object>
            <Object name="Flat" pos="0 1"><BoxCollider size="1"/><ObjectDragger dragDirection="XZ"/></Object>)");
    Drag({0.3f, -2}, {1.3f, -1});
    EXPECT_TRUE(IsAt("Free", {1, -1}));
    // The finger moves one unit right and one up, but in this plane the object keeps its y and
    // goes half a unit right.
    Drag({0, 1}, {1, 2});
    EXPECT_TRUE(IsAt("Flat", {0.5f, 1}));
}

TEST_F(DraggersTest, CanvasDraggerTakesItsWorldObjectAlong) {
    Load(
        R"(<Object name="Thing" pos="1 1"/><Object name="Handle" size="150 150"><CanvasDragger WorldObj="Thing"/></Object>)");
    const SceneObject handle = stage.Find("Handle");
    handle.SetParent(stage.Find("UICanvas"));
    handle.SetScale(1);
    // Both objects shift by the finger's own (-1, -2), each from its own start: the handle from
    // the origin, Thing from (1, 1).
    Drag({0.3f, 0}, {-0.7f, -2});
    EXPECT_TRUE(IsAt("Handle", {-1, -2}));
    EXPECT_TRUE(IsAt("Thing", {0, -1}));
}
