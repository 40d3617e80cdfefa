/*
 * Plays clips on a small object and checks its position, its child's visibility and the events
 * raised. The fixture loads a looping clip and a triggered one that hands back to it, and gathers
 * event names in the order they come.
 */
#include "engine/animation/Animator.h"

#include "tests/support/EngineTest.h"

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        Load(R"(<Object name="Toy"><Object name="Spark"/><Animator autoplay="Idle">
            <Clip name="Idle" length="0.5" loop="true">
              <Track property="y" keys="0:7"/><Event time="0" name="beat"/>
            </Clip>
            <Clip name="Hop" length="1" trigger="Tap" next="Idle">
              <Track property="x" keys="0:0 1:4" smooth="false"/>
              <Track object="Spark" property="active" keys="0:0 0.4:1"/>
              <Event time="0.3" name="top"/><Event time="1" name="landed"/>
            </Clip>
          </Animator></Object>)");
        animator = The("Toy").Get<Animator>();
        animator->FrameEvent += [this](std::string_view name) { heard.emplace_back(name); };
    }

    Ref<Animator> animator;
};

TEST_F(AnimatorTest, ALoopShowsAtOnceAndRaisesItsEventOnceARound) {
    EXPECT_EQ(The("Toy").Position().y, 7);
    Run(9.9f);
    // Rounds of 0.5 s begin at 0, 0.5 and so on up to 9.5, which makes 20 within 9.9 s.
    EXPECT_EQ(Heard().size(), 20u);
}

TEST_F(AnimatorTest, ATriggeredClipPlaysThroughAndHandsOver) {
    animator->SetTrigger("Tap");
    Run(0.25f);
    // The track runs straight from 0 to 4 in one second, so a quarter of it gives 1. Spark waits
    // until 0.4.
    EXPECT_NEAR(The("Toy").Position().x, 1, 1e-3f);
    EXPECT_FALSE(The("Spark").IsActive());
    Run(1);
    // After 1.25 s Idle is playing again, but it moves only y, so x keeps the last value of Hop.
    EXPECT_EQ(The("Toy").Position().x, 4);
    EXPECT_TRUE(The("Spark").IsActive());
    EXPECT_EQ(Heard(), (Lines{"top", "landed", "beat"}));
    EXPECT_THROW(animator->SetTrigger("Kick"), ScriptError);
}

TEST_F(AnimatorTest, ScrubbingRaisesNothingAndSpeedScalesTime) {
    animator->speed = 0;
    animator->Play("Hop", 0.5f);
    Run(1);
    EXPECT_EQ(The("Toy").Position().x, 2);
    // The clip still has a track for Spark and must play on without it.
    The("Spark").Destroy();
    animator->speed = 0.5f;
    Run(0.5f);
    // Half a second at half speed adds 0.25 to the 0.5 set above.
    EXPECT_NEAR(animator->NormalizedTime(), 0.75f, 1e-3f);
    EXPECT_EQ(Heard(), Lines{});
}
