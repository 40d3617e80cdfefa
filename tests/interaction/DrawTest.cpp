/*
 * Draws with one finger on a board 3 units wide around the origin and checks which lines remain,
 * and with which points and colliders. The pen is shifted and scaled, so a line's points must go
 * through ToWorld before they are compared with the finger's path.
 */
#include "interaction/Draw.h"

#include "engine/draw/LineRenderer.h"
#include "tests/interaction/FingerTest.h"

class DrawTest : public FingerTest {
protected:
    DrawTest() {
        Load(R"(<Object name="Backboard_2"><BoxCollider size="3"/></Object>
                <Object name="Pen" pos="1 1" scale="0.5"><Draw/></Object>)");
    }
};

TEST_F(DrawTest, ATapOrAStrokeOffTheBoardLeavesNoLine) {
    Press({0, 0});
    Lift();
    Drag({2, 0}, {2, 2});
    EXPECT_FALSE(stage.Find("Line"));
    EXPECT_TRUE(Draw::Instance()->listLine.empty());
}

TEST_F(DrawTest, AStrokeBridgesItsTripOffTheBoard) {
    Press({1, -1});
    Move({2.5f, 0}, 1);
    Move({1, 1}, 1);
    Lift();
    ASSERT_EQ(Draw::Instance()->listLine.size(), 1u);
    const SceneObject line = stage.Find("Pen/Line");
    const auto& points = line.Get<LineRenderer>()->points;
    // The point at x 2.5 is off the board and is left out, so the stroke joins (1, -1) to (1, 1)
    // directly. Its collider sits halfway, at (1, 0), turned upright.
    ASSERT_EQ(points.size(), 2u);
    EXPECT_LT(Distance(line.ToWorld(points[0]), {1, -1}), 0.02f);
    EXPECT_TRUE(IsAt("Line/Collider", {1, 0}));
    EXPECT_NEAR(line.Child(0).WorldAngle(), 90, 1);
}

TEST_F(DrawTest, ClearingRemovesFinishedLinesAndTheOneUnderTheFinger) {
    Drag({0, 0}, {1, 0});
    // At the clearing one line is finished and this one is still being drawn. The movement after
    // it must not bring the line back.
    Press({0, 1});
    Draw::ClearAll();
    Move({1, 1});
    Lift();
    EXPECT_FALSE(stage.Find("Line"));
}
