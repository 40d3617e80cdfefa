/*
 * Checks the values tweens give at set times, and what happens when they overlap, chain, pause or
 * stop. Each fixture test animates the one object Toy and reads it back after running some frames.
 * Where no ease is set the curve is out-quad, which has covered three quarters of the way at half
 * time.
 */
#include "engine/canvas/Text.h"
#include "tests/support/EngineTest.h"

class TweenTest : public EngineTest {
protected:
    TweenTest() {
        Load("<Object name='Toy'><Text/></Object>");
        toy = The("Toy");
    }

    float XAfter(float seconds) {
        Run(seconds);
        return toy.Position().x;
    }

    SceneObject toy;
};

TEST_F(TweenTest, EveryEaseLandsExactlyAndOnTime) {
    // Counts through the enumerators, which requires them to be consecutive with InOutBounce as
    // the last.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        toy.SetX(-1.7f);
        const Tween tween = toy.TweenX(0.3f, 0.5f).SetEase(static_cast<Ease>(ease));
        // Half a second is 30 frames, so the tween must be unfinished after 29.
        Frames(29);
        EXPECT_FALSE(tween.IsComplete());
        Frames(1);
        // Compared exactly: the last step has to set the target itself, as start plus distance
        // could be off by a rounding error.
        EXPECT_EQ(toy.Position().x, 0.3f) << ease;
        EXPECT_TRUE(tween.IsComplete());
    }
}

TEST(EaseTest, TheCurvesHaveTheirStandardShapes) {
    const std::pair<Ease, float> quarters[] = {{Ease::InCubic, 0.0156f},    {Ease::OutSine, 0.3827f},
                                               {Ease::InOutQuad, 0.125f},   {Ease::InBack, -0.0641f},
                                               {Ease::OutElastic, 0.9116f}, {Ease::OutBounce, 0.4727f}};
    // At a quarter, in-cubic gives 0.25³ = 0.0156 and in-out-quad 2 × 0.25² = 0.125.
    for (const auto& [ease, value] : quarters) EXPECT_NEAR(Eased(ease, 0.25f), value, 1e-3f);
}

TEST_F(TweenTest, DelayRelativeYoyoAndPauseWorkTogether) {
    const Tween tween = toy.TweenX(4, 1).SetRelative().SetDelay(0.5f).SetLoops(2, LoopType::Yoyo);
    Run(0.25f);
    // Still within the delay, so the start is read only when the delay is over: 10 + 4 × 0.75 = 13
    // half a second into the way out.
    toy.SetX(10);
    EXPECT_NEAR(XAfter(0.75f), 13, 1e-3f);  // out-quad
    toy.PauseTweens();
    EXPECT_NEAR(XAfter(1), 13, 1e-3f);
    toy.ResumeTweens();
    // Hiding the object does not hold up its tween. It reaches 14, and the second loop brings it
    // back to 10.
    toy.Hide();
    EXPECT_NEAR(XAfter(0.5f), 14, 1e-3f);
    EXPECT_EQ(XAfter(1), 10);
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenTest, TheNewerWinsItsAxisAndTheOlderStillCompletes) {
    const Tween older = toy.TweenPosition({8, 8}, 2);
    Run(0.5f);
    toy.TweenX(-1, 0.5f);
    Run(2);
    // The older tween runs on after the newer has ended, but must not take x back; it only brings
    // y to 8.
    EXPECT_TRUE(IsNear(toy.Position(), {-1, 8}));
    EXPECT_TRUE(older.IsComplete());
}

TEST_F(TweenTest, TheNewerStartsFromWhatTheScriptSetNotFromTheOlder) {
    toy.TweenX(100, 1);
    Run(0.5f);
    toy.SetX(0);
    toy.TweenX(1, 1).SetEase(Ease::Linear);
    EXPECT_NEAR(XAfter(0.5f), 0.5f, 1e-3f);
}

TEST_F(TweenTest, ChainedTweensStartWhereTheLastOneLanded) {
    toy.TweenX(1, 0);
    toy.TweenX(1, 0.5f).SetRelative();
    toy.TweenX(1, 0.5f).SetRelative().SetDelay(0.5f).OnComplete([this] { toy.TweenX(1, 0.5f).SetRelative(); });
    // The steps land on 1, 2, 3 and 4, the last started from a completion callback.
    EXPECT_EQ(XAfter(2), 4);

    // Also when the next is started just before the last step of the one before.
    toy.TweenX(1, 0.5f).SetRelative().SetEase(Ease::Linear);
    Frames(29);
    // The older tween has one frame to go. The new one must count from 5, where that one lands, to
    // reach exactly 6.
    toy.TweenX(1, 0.5f).SetRelative();
    EXPECT_EQ(XAfter(1), 6);
}

TEST_F(TweenTest, StopTweensSparesColourAndCompletesNothing) {
    toy.TweenX(4, 1).OnComplete([] { ADD_FAILURE(); });
    toy.TweenAlpha(0, 1);
    Run(0.5f);
    toy.StopTweens();
    // Stopped at half time, x stays at 4 × 0.75 = 3 while the alpha goes on to 0.
    EXPECT_NEAR(XAfter(1), 3, 1e-3f);
    EXPECT_EQ(toy.GetColor().a, 0);
}

TEST_F(TweenTest, TurnsTakeTheShortWayUnlessRelative) {
    toy.SetAngle(-20);
    toy.TweenAngle(40, 1).SetEase(Ease::Linear);
    Run(0.5f);
    // Passing through 0, the turn from -20 to 40 is 60 degrees, so half of it ends at 10. The
    // relative turn of 360 is not shortened to nothing: half of it adds 180.
    EXPECT_NEAR(toy.Angle(), 10, 0.01f);
    toy.StopTweens();
    toy.TweenAngle(360, 1).SetEase(Ease::Linear).SetRelative();
    Run(0.5f);
    EXPECT_NEAR(toy.Angle(), 190, 0.01f);
}

TEST_F(TweenTest, APathKeepsAnEvenPaceAndAShakeEndsWhereItBegan) {
    // The repeated point makes a stretch of no length, which must take no time. The whole way is 1
    // + 0 + 3 = 4, so half time is 2 along it, at (1, 1).
    const Vec2 points[] = {{1, 0}, {1, 0}, {1, 3}};
    toy.TweenPath(points, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_TRUE(IsNear(toy.Position(), {1, 1}));
    Run(0.5f);
    toy.TweenShake({1, 1}, 1);
    Run(0.1f);
    EXPECT_FALSE(IsNear(toy.Position(), {1, 3}, 0.5f));
    Run(1);
    EXPECT_TRUE(IsNear(toy.Position(), {1, 3}));
}

TEST_F(TweenTest, TextIsTypedInWholeCharacters) {
    toy.TweenText("叫醒a", 1);
    Lines seen;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        // Keeps each new state once. A character cut between its bytes would show up as an extra
        // entry.
        if (seen.empty() || seen.back() != toy.Get<Text>()->text) seen.push_back(toy.Get<Text>()->text);
    }
    EXPECT_EQ(seen, (Lines{"", "叫", "叫醒", "叫醒a"}));
}
