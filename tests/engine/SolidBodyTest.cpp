/*
 * Loads small scenes, runs them for some simulated seconds and compares where bodies end up, how
 * they move and which collisions were reported. Most tests call `Land`, which lets the hero settle
 * on a floor before they disturb it. `hero` and `body` refer to the scene of the latest `Land`, so
 * a test that loops builds its scene anew for each case.
 */
#include <fmt/core.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/EngineTest.h"

class SolidBodyTest : public EngineTest {
protected:
    /// Drops a hero, one unit high, on a floor whose top is at 0.
    void Land(const std::string& shape = "BoxCollider size='1'") {
        Load(fmt::format(R"(<Object name="Floor" pos="0 -0.5" layer="8"><BoxCollider size="8 1" solid="true"/></Object>
            <Object name="Hero" pos="0 1"><{} solid="true"/><RigidBody freezeRotation="true"/><Probe/></Object>)",
                         shape));
        hero = The("Hero");
        body = hero.Get<RigidBody>();
        // The hero's centre starts at 1 and comes to rest at 0.5, half its height above the floor;
        // a second is ample for that fall.
        Run(1);
    }

    SceneObject hero;
    Ref<RigidBody> body;
};

TEST_F(SolidBodyTest, EveryShapeComesToRestAndStaysThereWhenMirrored) {
    for (const char* shape : {"BoxCollider size='1' offset='0.3 0'", "CircleCollider radius='0.5'",
                              "CapsuleCollider size='0.6 1'", "PolygonCollider points='-1 -0.5, 1 -0.5, 0.3 0.5'"}) {
        SCOPED_TRACE(shape);
        Land(shape);
        hero.SetScale({-1, 1});
        Run(0.2f);
        hero.SetYAngle(180);
        Run(0.2f);
        EXPECT_TRUE(IsNear(hero.Position(), {0, 0.5f}, 0.03f));
        EXPECT_EQ(body->velocity.y, 0);
        EXPECT_TRUE(body->IsTouchingLayer(GroundLayer));
        EXPECT_FALSE(body->IsTouchingLayer(0));
        // One begin and no end: mirroring by scale and then by angle must not break the contact,
        // even for a moment.
        EXPECT_EQ(Heard("Collision"), Lines{"Hero CollisionBegin Floor"});
    }
}

TEST_F(SolidBodyTest, AJumpReachesItsHeightWhateverTheMassAndLands) {
    Land();
    // Drops what was heard of the landing, so that the last check sees only the jump.
    Heard();
    body->mass = 4;
    // A force acts for one physics step, so dividing by the step time gives an impulse of 20, and
    // a mass of 4 then leaves at 5 units a second.
    body->AddForce({0, 4 * 5 / PhysicsStepTime});
    Run(0.5f);
    // The rise is 25 / 19.62, about 1.27. Its top comes after 0.51 seconds, so the half second run
    // stops almost there.
    EXPECT_NEAR(hero.Position().y, 0.5f + 5 * 5 / (2 * 9.81f), 0.08f);
    EXPECT_FALSE(body->IsTouchingLayer(GroundLayer));
    Run(1);
    EXPECT_EQ(Heard("Collision"), (Lines{"Hero CollisionEnd Floor", "Hero CollisionBegin Floor"}));
}

TEST_F(SolidBodyTest, ARestingBodyFallsHoweverItsSupportGoes) {
    const std::function<void(SceneObject)> removals[] = {
        [](SceneObject floor) { floor.SetX(20); },
        [](SceneObject floor) { floor.Hide(); },
        [](SceneObject floor) { floor.Destroy(); },
        [](SceneObject floor) {
            floor.SetScale({1, 0});
        },
        [](SceneObject floor) { floor.Get<Collider>()->isTrigger = true; },
        [](SceneObject floor) {
            floor.Get<BoxCollider>()->SetRect(Rect::Around({9, 0}, {1, 1}));
        },
    };
    for (const auto& remove : removals) {
        Land();
        // Lets the hero lie still first, so the removal has to set a motionless body going again.
        Run(2);
        remove(The("Floor"));
        Run(1);
        // A second of free fall covers about 4.9 units, from 0.5 to -4.4. The number printed is
        // the removal's index.
        EXPECT_LT(hero.Position().y, -4) << &remove - removals;
    }
}

TEST_F(SolidBodyTest, ARisingFloorLiftsAndAWallStops) {
    Land();
    The("Floor").TweenY(0.5f, 1);
    Add("<Object pos='2.5 0'><BoxCollider size='1 9' solid='true'/></Object>");
    for (int frame = 0; frame < 120; ++frame) {
        // Set again before each frame, as contact with the wall and the floor's friction take
        // speed away.
        body->velocity.x = 3;
        Frames(1);
    }
    // The wall's near face is at x = 2 and the floor's top has risen to 1; half the hero's size
    // off each gives 1.5.
    EXPECT_TRUE(IsNear(hero.Position(), {1.5f, 1.5f}, 0.05f));
}

TEST_F(SolidBodyTest, ShapesThatShrinkToNothingAndBackNeverAbort) {
    // Some are degenerate from the start: a repeated edge point, a polygon with its points in one
    // line, and one that crosses itself.
    for (const char* shape :
         {"BoxCollider size='1'", "CircleCollider radius='0.5' offset='3 0'", "CapsuleCollider size='1'",
          "EdgeCollider points='0 0, 0 0, 1 0'", "PolygonCollider points='0 0, 1 0, 2 0'",
          "PolygonCollider points='0 0, 1 1, 1 0, 0 1'", "BoxCollider size='0.3' offset='40 40'"}) {
        Land(shape);
        body->freezeRotation = false;
        body->mass = 3;
        hero.TweenScale(0, 2).SetLoops(2, LoopType::Yoyo);
        Run(4);
        // Going from 1 to -1 passes through zero width, this time on one axis only.
        hero.TweenScaleX(-1, 1);
        Run(1);
        EXPECT_TRUE(std::isfinite(Length(hero.Position()))) << shape;
    }
}

TEST_F(SolidBodyTest, AFeatherGathersSpeedToo) {
    Load("<Object name='Feather'><RigidBody gravityScale='0.04'/></Object>");
    Run(2);
    // Half of the reduced gravity times 2 squared, which comes to about -0.78.
    EXPECT_NEAR(The("Feather").Position().y, -9.81f * 0.04f * 2, 0.02f);
}

TEST_F(SolidBodyTest, AChangeOfFrictionTakesEffect) {
    Land();
    hero.Get<Collider>()->friction = 0;
    body->velocity.x = 2;
    Run(1);
    EXPECT_NEAR(hero.Position().x, 2, 0.05f);
}

TEST_F(SolidBodyTest, BodiesMoveInWorldUnitsInAFittedLevel) {
    Load("<Object scale='0.8' pos='1 1'><Object name='Lift'><RigidBody type='Kinematic'/></Object></Object>");
    const auto lift = The("Lift").Get<RigidBody>();
    lift->MovePosition({2, 1});
    Run(1);
    lift->velocity = {0, 1};
    Run(1);
    lift->simulated = false;
    Run(1);
    // A move or speed taken in the parent's units would be scaled by 0.8 and miss this point. The
    // last second adds nothing, since an unsimulated body ignores its velocity.
    EXPECT_TRUE(IsNear(The("Lift").Position(), {2, 2}));
}
