#include "engine/physics/Collider.h"
#include "tests/support/GameTest.h"

using WalkButtonsTest = GameTest;

// The buttons of a side-view level keep a thumb's room at the sides and stay apart, however narrow the phone.
TEST_F(WalkButtonsTest, KeepRoomAtTheSidesAndApart) {
    for (const PixelSize screen : {PixelSize{750, 1334}, PixelSize{1440, 3360}}) {
        SCOPED_TRACE(screen.y);
        stage.device.screen = screen;
        stage.StartAtLevel("Level17");
        stage.Launch();
        stage.Frame();
        const float side = Camera::View().max.x;
        const auto edges = [](SceneObject button) {
            const float radius = button.Get<Collider>()->LocalBounds().Size().x / 2 * Length(button.LocalToWorld().x);
            return Vec2{button.Position().x - radius, button.Position().x + radius};
        };
        const Vec2 left = edges(stage.Find("Left")), right = edges(stage.Find("Right")), up = edges(stage.Find("Up"));
        EXPECT_GE(left.x, -side + 0.29f);
        EXPECT_LE(up.y, side - 0.29f);
        EXPECT_LT(left.y, right.x);
        EXPECT_GT(right.y - right.x, 0.6f);  // still a finger wide
    }
}
