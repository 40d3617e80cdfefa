/*
 * Checks when timers, routines and tweens run, counted in frames of a sixtieth of a second, and
 * what ends them. Callbacks made by Note write a word and the frame number into notes, and each
 * test compares that list with the frames it expects.
 */
#include <fmt/core.h>

#include "tests/support/EngineTest.h"

class TimingTest : public EngineTest {
protected:
    TimingTest() {
        Load("<Object name='Owner'><Probe/></Object><Object name='Toy'/>");
        owner = The("Owner").Get<Probe>();
    }

    /// Notes the word with the number of the frame.
    std::function<void()> Note(const std::string& word) {
        // The word is copied because the callback runs later; the frame number is read when it
        // runs.
        return [this, word] { notes.push_back(fmt::format("{} {}", word, device.Frames())); };
    }

    Routine Pause(float seconds) {
        co_await Wait(seconds);
        Note("paused")();
    }

    Routine Story(Tween tween) {
        // Runs before the first wait, hence frame 0 in the expected notes.
        Note("began")();
        co_await Wait();
        co_await Pause(0.5f);
        co_await tween;
        Note("ended")();
    }

    Routine Stumble() {
        co_await Wait();
        // Calling Show on an empty object raises the error this routine is for.
        SceneObject().Show();
    }

    Routine StumbleInside() {
        co_await Stumble();
        // Noted only if the inner routine's error failed to end the outer one.
        Note("went on")();
    }

    Ref<Probe> owner;
    Lines notes;
};

TEST_F(TimingTest, DelaysKeepTheirFrameWhileHiddenAndCancelInvokeSparesAfter) {
    The("Owner").Hide();
    const OneShotTimer timer = owner->After(0.1f, Note("after"));
    owner->After(0.1f, Note("cancelled")).Cancel();
    // The repeats fall on frames 15 and 30, counted from the call and not from the first run on
    // frame 1. The next, on 45, is cancelled on frame 36.
    owner->InvokeRepeating(0, 0.25f, Note("repeat"));
    owner->Invoke(0.6f, [this] { owner->CancelInvoke(); });
    owner->Invoke(0.7f, Note("invoked"));
    owner->After(0.7f, Note("spared"));
    EXPECT_TRUE(timer.IsPending());
    Run(2);
    EXPECT_FALSE(timer.IsPending());
    EXPECT_EQ(notes, (Lines{"repeat 1", "after 6", "repeat 15", "repeat 30", "spared 42"}));
}

TEST_F(TimingTest, ATimerThatRearmsItselfAtOnceRunsOnceAFrame) {
    std::function<void()> again = [&] {
        Note("again")();
        // A zero delay has to mean the next frame, or this would go round forever within one.
        owner->After(0, again);
    };
    owner->After(0, again);
    Frames(2);
    EXPECT_EQ(notes, (Lines{"again 1", "again 2"}));
}

TEST_F(TimingTest, EverythingEndsWithItsOwnerEvenInTheSameFrame) {
    // All four fall due on frame 30. This one is registered first, and the others must then stay
    // silent.
    owner->After(0.5f, [this] { The("Owner").Destroy(); });
    owner->After(0.5f, Note("timer"));
    owner->StartRoutine(Pause(0.5f));
    The("Owner").TweenX(1, 0.5f).OnComplete(Note("tween"));
    Run(1);
    EXPECT_EQ(notes, Lines{});
}

TEST_F(TimingTest, ARoutineWaitsForTimeRoutinesAndTweensButNotWhileTheGameIsPaused) {
    owner->StartRoutine(Story(The("Toy").TweenX(1, 1)));
    Frames(40);
    engine.paused = true;
    Frames(100);
    engine.paused = false;
    Frames(40);
    // One frame plus 30 for the pause makes 31. The tween needs 60 running frames and sits out 100
    // paused ones, ending on 160, and the routine goes on a frame later.
    EXPECT_EQ(notes, (Lines{"began 0", "paused 31", "ended 161"}));
}

TEST_F(TimingTest, ARoutineEndsWhenStoppedWhenItsTweenIsKilledAndOnAnError) {
    owner->StartRoutine(Pause(0.1f));
    owner->StopAllRoutines();
    owner->StartRoutine(Story(The("Toy").TweenX(1, 1)));
    owner->StartRoutine(StumbleInside());
    Run(0.8f);
    // By now the story has been waiting for its tween since frame 31. Killing the tween ends the
    // routine, so "ended" is not noted.
    The("Toy").StopTweens();
    Run(1);
    EXPECT_EQ(notes, (Lines{"began 0", "paused 31"}));
    EXPECT_EQ(Errors().size(), 1u);
}
