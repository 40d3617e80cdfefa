/*
 * Checks that trigger contacts begin and end once as colliders move, change, appear or vanish, and
 * that picking sees the same shapes. Most tests load the sensor A at the origin, alter another
 * object B, and compare the lines that the Probe on A has recorded. The later tests pick points
 * directly and need no frames to pass.
 */
#include <fmt/core.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Pick.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/EngineTest.h"

class TriggerTest : public EngineTest {
protected:
    // Gives the physics three frames to notice a change. The tests rely on Heard handing over only
    // what came in since it was last asked, so an end is not preceded by the old begin.
    Lines Contacts() {
        Frames(3);
        return Heard("A Trigger");
    }

    // A has no rigid body, so contacts must also be felt between two bare colliders.
    const std::string sensor = "<Object name='A'><BoxCollider size='1'/><Probe/></Object>";
    const Lines begins{"A TriggerBegin B"};
    const Lines ends{"A TriggerEnd B"};
};

TEST_F(TriggerTest, EveryShapeAndKindOfBodyIsFeltWhenMovedByHand) {
    for (const char* shape : {"BoxCollider size='1'", "CircleCollider radius='0.5'", "CapsuleCollider size='1 2'",
                              "PolygonCollider points='0 0, 1 0, 0 1'", "EdgeCollider points='-1 0, 1 0'",
                              "BoxCollider size='1' solid='true'"}) {
        for (const char* body : {"", "<RigidBody type='Kinematic'/>", "<RigidBody gravityScale='0'/>"}) {
            SCOPED_TRACE(fmt::format("{} {}", shape, body));
            // B starts five units away, clear of the sensor, so that moving it to 0 by hand is
            // what begins the contact.
            Load(sensor + fmt::format("<Object name='B' pos='5 0'><{}/>{}<Probe/></Object>", shape, body));
            Run(1);
            The("B").SetX(0);
            Run(1);
            EXPECT_EQ(Heard("Trigger"), (Lines{"A TriggerBegin B", "B TriggerBegin A"}));
            The("B").SetX(5);
            EXPECT_EQ(Contacts(), ends);
        }
    }
}

TEST_F(TriggerTest, AContactFollowsEveryWayOfSwitchingOffAndOn) {
    Load(sensor);
    Frames(3);
    const SceneObject group =
        Add("<Object><Object name='B'><BoxCollider size='1'/><RigidBody type='Kinematic'/></Object></Object>");
    EXPECT_EQ(Contacts(), begins);

    const SceneObject b = The("B");
    // Each switch must fully undo itself, as the next one starts from a standing contact.
    // Switching off the listener counts too: A still has to hear the end.
    const std::map<std::string, std::function<void(bool)>> switches{
        {"itself", [&](bool value) { b.SetActive(value); }},
        {"its parent", [&](bool value) { group.SetActive(value); }},
        {"the listener", [&](bool value) { The("A").SetActive(value); }},
        {"its collider", [&](bool value) { b.Get<Collider>()->SetEnabled(value); }},
        {"its body", [&](bool value) { b.Get<RigidBody>()->simulated = value; }},
        {"its scale",
         [&](bool value) {
             // A width of zero leaves no shape to touch.
             b.SetScale({value ? 1 : 0, 1});
         }},
        {"its outline",
         [&](bool value) {
             // Moves the outline alone: centred on 5 it spans 4.5 to 5.5, while the sensor reaches
             // only to 0.5.
             b.Get<BoxCollider>()->SetRect(Rect::Around({value ? 0 : 5, 0}, {1, 1}));
         }},
    };
    for (const auto& [name, set] : switches) {
        set(false);
        EXPECT_EQ(Contacts(), ends) << name;
        set(true);
        EXPECT_EQ(Contacts(), begins) << name;
    }
}

TEST_F(TriggerTest, OneContactLastsThroughRescalingReparentingAndSeveralColliders) {
    Load(sensor + R"(<Object name="Tray" pos="3 3" scale="2" rot="45"/>
        <Object name="B"><BoxCollider size="1"/><CircleCollider radius="0.5" offset="0.2 0"/></Object>)");
    // Two colliders of B touch the sensor, yet there is one begin.
    EXPECT_EQ(Contacts(), begins);
    The("B").SetScale({-2, 2});
    EXPECT_EQ(Contacts(), Lines{});
    // B has to keep its place in the world. Were it moved to the tray at (3, 3), it would lie
    // clear of the sensor and the contact would end.
    The("B").SetParent(The("Tray"));
    EXPECT_EQ(Contacts(), Lines{});
    // Disables one of the two colliders; the other keeps the contact alive.
    The("B").Get<Collider>()->SetEnabled(false);
    EXPECT_EQ(Contacts(), Lines{});
}

TEST_F(TriggerTest, WhatAnEarlierHandlerTookAwayIsNotMet) {
    Load(sensor + R"(<Object name="B"><BoxCollider size="1"/></Object>
                     <Object name="Hidden"><BoxCollider size="1"/></Object>
                     <Object name="Destroyed"><BoxCollider size="1"/></Object>)");
    // All three contacts are due at the same time. Once this handler has run, those with the
    // hidden and the destroyed object must not be reported.
    on["A TriggerBegin B"] = [this] {
        The("Hidden").Hide();
        The("Destroyed").Destroy();
    };
    EXPECT_EQ(Contacts(), begins);
    The("Hidden").Show();
    // The suppressed contact is not lost: it begins when the object is shown again.
    EXPECT_EQ(Contacts(), Lines{"A TriggerBegin Hidden"});
}

// A level subscribes in its start step, and would miss the contact for good.
TEST_F(TriggerTest, WhatAPhysicsStepCreatesStartsBeforeItsFirstContact) {
    Load("<Object name='B'><BoxCollider size='1'/><Probe/></Object>");
    on["B Physics"] = [this] { Add(sensor); };
    on["A TriggerBegin B"] = [this] { EXPECT_EQ(Heard("A Start").size(), 1u); };
    Frames(3);
    // A handler is gone from the map once it has run. Without this check the test would pass even
    // if the contact, and the expectation inside its handler, never happened.
    EXPECT_TRUE(on.empty());
}

TEST_F(TriggerTest, ShapesFollowTheWholeTransform) {
    // Lies to one side, from x = 0 to 2 and 0.1 up and down, so a mirrored or turned parent shows
    // at once. Turned by 90 and doubled it reaches from y = 0 to 4 and 0.2 to each side, which
    // takes in (0.15, 3.9).
    const char* const arm = "BoxCollider size='2 0.2' offset='1 0'";
    const struct {
        const char *transform, *shape;
        // The outside points would pass for a cruder shape. The circle grows to radius 1, and
        // (0.8, 0.8) is 1.13 from its centre though within its square; the polygon's point lies in
        // the notch of the L.
        Vec2 inside, outside;
    } cases[] = {
        {"scale='-1 1'", arm, {-1, 0}, {1, 0}},
        {"yRot='180'", arm, {-1, 0}, {1, 0}},
        {"rot='90' scale='2'", arm, {0.15f, 3.9f}, {1, 0}},
        {"scale='2'", "CircleCollider radius='0.5'", {0.9f, 0}, {0.8f, 0.8f}},
        {"rot='90'", "CapsuleCollider size='1 3'", {1.4f, 0}, {1.4f, 0.45f}},
        {"scale='-1 1'", "PolygonCollider points='0 0, 2 0, 2 1, 1 1, 1 2, 0 2'", {-0.5f, 1.5f}, {-1.2f, 1.2f}},
        // Closed by hand at its inner corner.
        {"", "PolygonCollider points='1 1, 1 2, 0 2, 0 0, 2 0, 2 1, 1 1'", {0.5f, 1.5f}, {1.2f, 1.2f}},
    };
    for (const auto& [transform, shape, inside, outside] : cases) {
        // The transform belongs to the parent and the collider to the child, so it has to be
        // inherited.
        Load(fmt::format("<Object {}><Object><{}/></Object></Object>", transform, shape));
        EXPECT_TRUE(Pick(inside)) << transform << shape;
        EXPECT_FALSE(Pick(outside)) << transform << shape;
    }
}

TEST_F(TriggerTest, APickGoesByDepthThenOrderThenHierarchyAndSeesThisFrame) {
    Load(R"(<Object name="Near" z="-1" order="-5"><BoxCollider size="1"/></Object>
            <Object order="3"><Object name="High" layer="8"><BoxCollider size="1"/></Object></Object>
            <Object name="Early"><BoxCollider size="1"/></Object>
            <Object name="Late"><BoxCollider size="1"/></Object>
            <Object z="-9"><BoxCollider size="1" pickable="false"/></Object>)");
    Lines names;
    for (const SceneObject hit : PickAll({0, 0})) names.push_back(hit.Name());
    // Near wins by its z despite the lowest order, and High takes its order of 3 from its parent.
    // Late precedes Early because, all else being equal, the later in the hierarchy is in front.
    EXPECT_EQ(names, (Lines{"Near", "High", "Late", "Early"}));
    EXPECT_EQ(Pick({0, 0}, GroundLayer).Name(), "High");
    The("Early").SetX(3);
    // No frame has run since the move, so the pick must read the current transforms.
    EXPECT_EQ(Pick({3, 0}).Name(), "Early");
}
