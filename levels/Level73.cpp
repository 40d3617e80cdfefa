// She will never catch the thief on foot. Uncover the red light and turn it green in time, and the car bumps him over.

#include "interaction/LevelKit.h"
#include "interaction/TwoFrameFlip.h"

namespace {

// Sets the thief and the girl running along fixed tweens at the first press and lets the car
// decide the outcome. Sliding the cap away makes the red light tappable, and the green light sends
// the car across their way. Whoever the car's collision reports, thief or girl, settles the level,
// and the thief reaching the edge loses it. The three endings first call StopEveryone, and the two
// with a collision then show a pose where the car has stopped.
class Level73 final : public BaseLevel {
    // Lies just beyond EscapeX, so the thief crosses the line shortly before his tween ends. Were
    // it short of -3.6, he would stop without the level being lost.
    static constexpr Vec2 Getaway{-3.66f, 1.8f};
    static constexpr float EscapeX = -3.6f;

    void Bind(Fields& f) override {
        f("tapToStart", tapToStart);
        f("thief", thief);
        f("thief_Run_1", thief_Run_1);
        f("thief_Run_2", thief_Run_2);
        f("thief_Fall", thief_Fall);
        f("girl", girl);
        f("girl_Run_1", girl_Run_1);
        f("girl_Run_2", girl_Run_2);
        f("girl_Happy", girl_Happy);
        f("girl_Fall", girl_Fall);
        f("trafficSignal_Red", trafficSignal_Red);
        f("trafficSignal_Green", trafficSignal_Green);
        f("car", car);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = {1.02f, {0, -0.3f}}}); }

    void OnStart() override {
        ColliderHappen += [this](SceneObject, SceneObject runner) {
            if (IsDecided()) return;
            // A runner that is not the thief counts as the girl, so other bodies must not be able
            // to report a collision here.
            runner == thief ? Correct() : BumpGirl();
        };
        ClickHappen += [this](SceneObject tapped) {
            if (IsDecided()) return;
            // Apart from the red light, whatever is tapped slides aside as the cap, so a new
            // clickable object would need its own case.
            tapped == trafficSignal_Red ? TurnGreen() : SlideCap(tapped);
        };
        DragHappen += [](SceneObject obstacle) {
            // Neither reaches as far as the thief's way.
            const float highest = obstacle.Name() == "Stone" ? 1 : 0.68f;
            // Only the upper side is limited: a stone dragged to 1.4 is set back to 1, while moves
            // down and sideways stay free.
            if (obstacle.LocalPosition().y > highest) obstacle.SetLocalY(highest);
        };
    }

    void OnUpdate(float) override {
        if (IsDecided()) return;
        // A press anywhere starts the chase, and isStart keeps later presses from starting the
        // tweens and flip routines again.
        if (Input::PointerDown() && !isStart) StartChase();
        if (thief.LocalPosition().x < EscapeX) {
            StopEveryone();
            Fail(1, Origin);
        }
    }

    void StartChase() {
        isStart = true;
        tapToStart.Hide();
        // Both head for the same point, he in 6 s and she in 8 s, so she cannot get there before
        // him.
        thief.TweenLocalPosition(Getaway, 6);
        StartRoutine(TwoFrameFlip(thief_Run_1, thief_Run_2, 0.28f));
        girl.TweenLocalPosition(Getaway, 8);
        StartRoutine(TwoFrameFlip(girl_Run_1, girl_Run_2, 0.32f));
    }

    void SlideCap(SceneObject cap) {
        cap.TweenLocalX(-0.47f, 0.2f);
        // The light accepts taps as soon as the cap begins to move, without waiting for the 0.2 s
        // slide.
        Enable<Collider>(trafficSignal_Red, true);
    }

    void TurnGreen() {
        Swap(trafficSignal_Red, trafficSignal_Green);
        car.TweenLocalPosition({-2.87f, -4.29f}, 5);
    }

    void Correct() {
        Log::Debug("成功");
        // Must come before the poses: a flip routine still running would go on switching the
        // running pictures and show them over the pose.
        StopEveryone();
        ShowPose(girl_Happy);
        Tumble(thief_Fall);
        Win(Landing());
    }

    void BumpGirl() {
        Log::Debug("失败");
        StopEveryone();
        Tumble(girl_Fall);
        Fail(1, car.Position());
    }

    void StopEveryone() {
        StopAllRoutines();
        // Stopping the routines ends the flipping only; the movement is made of tweens on these
        // three objects and has to be paused separately.
        for (const SceneObject mover : {girl, thief, car}) mover.PauseTweens();
    }

    static void ShowPose(SceneObject pose) {
        // Hides all the other children of the pose's parent, so that parent should hold nothing
        // but alternative pictures.
        for (const SceneObject other : pose.Parent().Children()) other.SetActive(other == pose);
    }

    /// Bounces off the bumper and lands in front of it.
    void Tumble(SceneObject fallen) {
        ShowPose(fallen);
        fallen.TweenPosition(Landing(), 0.4f).SetEase(Ease::OutBack);
    }

    // Given in the car's own space, so the spot moves with the car and lies in front of it
    // wherever it was stopped.
    Vec2 Landing() const { return car.ToWorld({-0.3f, -2.5f}); }

    SceneObject tapToStart, trafficSignal_Red, trafficSignal_Green, car;
    SceneObject thief, thief_Run_1, thief_Run_2, thief_Fall;
    SceneObject girl, girl_Run_1, girl_Run_2, girl_Happy, girl_Fall;
    bool isStart = false;
};

REGISTER_COMPONENT(Level73);

}  // namespace
