/*
 * Puts the marks for a wrong and a right answer on a point of the level, then compares their size
 * and place on the canvas with the level's own scale and position.
 */
#include "interaction/GetUIPos.h"
#include "tests/support/GameTest.h"

class MarksTest : public GameTest {
protected:
    MarksTest() { LaunchAt(1); }

    /// How wide the mark is drawn, in the level's own units.
    static float WidthInLevel(SceneObject mark, const BaseLevel& level) {
        // Subtracting two converted points cancels the canvas's offset and leaves only its scale.
        const float canvasPerWorld = GetUIPos::WorldToCanvas({1, 0}).x - GetUIPos::WorldToCanvas({0, 0}).x;
        // With 100 canvas units to a world unit and a level scaled to 0.8, a mark 80 wide covers
        // 0.8 of the world and 1 of the level.
        return mark.LocalRect().Size().x * mark.Scale().x / canvasPerWorld / level.Object().Scale().x;
    }
};

TEST_F(MarksTest, AMarkCoversAsMuchOfTheLevelWhateverItsFit) {
    const Vec2 at{1, -2};
    std::vector<float> ticks, crosses;
    for (const float fit : {1.f, 0.8f, 1.2f}) {
        SCOPED_TRACE(fit);
        LevelManager::Instance->RestartLevel();
        stage.Frame();
        const Ref<BaseLevel> level = stage.Level();
        level->Object().SetScale(fit);
        BaseLevel::ShowWrong(at);
        stage.Run(0.4f);
        const SceneObject cross = stage.Find("InfoPanel/Wrong");
        ASSERT_TRUE(cross);
        crosses.push_back(WidthInLevel(cross, *level));

        level->Win(at);
        const SceneObject tick = stage.Find("InfoPanel/Right");
        ASSERT_TRUE(tick);
        // Taken before any time passes, while the tick has half the width it ends with.
        const float growing = WidthInLevel(tick, *level);
        stage.Run(0.8f);
        EXPECT_NEAR(WidthInLevel(tick, *level), 2 * growing, 0.01f);
        EXPECT_NEAR(GetUIPos::WorldToCanvas(at).x, tick.AnchoredPosition().x, 0.5f);
        ticks.push_back(WidthInLevel(tick, *level));
    }
    // The first round, at scale 1, sets the width that the other two must match.
    for (const auto* widths : {&ticks, &crosses})
        EXPECT_THAT(*widths, testing::Each(testing::FloatNear(widths->front(), 0.01f)));
    // Clear at a glance, yet narrower than her face.
    EXPECT_THAT(ticks.front(), testing::AllOf(testing::Gt(0.6f), testing::Lt(0.9f)));
}

TEST_F(MarksTest, AMarkStaysOnItsPointWhileTheLevelScrolls) {
    const Ref<BaseLevel> level = stage.Level();
    const Vec2 at{1, -2};
    BaseLevel::ShowWrong(at);
    // The point under the mark moves from x 1 to -0.5; the mark is compared after the next frame.
    level->Object().SetLocalX(level->Object().LocalPosition().x - 1.5f);
    stage.Frame();
    const SceneObject cross = stage.Find("InfoPanel/Wrong");
    ASSERT_TRUE(cross);
    EXPECT_NEAR(cross.AnchoredPosition().x, GetUIPos::WorldToCanvas(at - Vec2{1.5f, 0}).x, 0.5f);
}
