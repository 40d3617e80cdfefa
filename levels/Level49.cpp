// The robot sends whoever it finds on the bridge back where they came from. So face backwards when it looks.

#include "engine/physics/RigidBody.h"
#include "interaction/GirlSlide.h"
#include "interaction/LevelKit.h"

namespace {

// Sends the girl over a bridge that a robot scans at intervals. Held buttons walk her, and timers
// switch the beam and isTest. When OnUpdate finds her on the bridge during a scan, Catch ends the
// scanning and picks ThrowBack, which fails, or CarryAcross, which sets her down on the far side
// and enables GirlSlide. Touching the Tower there wins.
class Level49 final : public BaseLevel {
    static constexpr float ScanPeriod = 4;
    static constexpr float BridgeStart = -1.906f;
    static constexpr float MoveTime = 0.5f;
    static constexpr Vec2 FarSide{2.19f, 1.98f};
    enum RobotPicture { Watching, ReachingLeft, ReachingRight };
    // The values index girlSprites. Walking is where the walk cycle starts, and Dazed skips ahead
    // to 5.
    enum GirlPicture { Standing, Walking, Dazed = 5, Cheering };

    void Bind(Fields& f) override {
        f("robot", robot);
        f("robotSprites", robotSprites);
        f("redArea", redArea);
        f("girl", girl);
        f("girlSprites", girlSprites);
        f("left", left);
        f("right", right);
        f("maskRoot", maskRoot);
        f("swipeCue", swipeCue);
    }

    void OnCreate() override {
        InvokeRepeating(ScanPeriod, ScanPeriod, [this] { RobotAppear(); });
        // Starts one period before the first scan, so the bar runs out just as each beam appears.
        InvokeRepeating(0, ScanPeriod, [this] { JinDuTiaoChange(); });
        ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1.2f});
    }

    void OnStart() override {
        ColliderHappen += [this](SceneObject own, SceneObject other) { ColliderEvent(own, other); };
        HoldHappen += [this](SceneObject button) { HoldEvent(button); };
        girlStartPos = girl.Position();
    }

    void OnUpdate(float) override {
        if (IsDecided()) return;
        // Ground left of BridgeStart is out of the robot's reach, even with the beam on.
        if (isTest && girl.LocalPosition().x > BridgeStart) Catch();
        if (!Input::PointerUp()) return;
        cycle.time = 0;
        girl.SetSprite(girlSprites[Standing]);
    }

    void JinDuTiaoChange() {
        maskRoot.SetScale(1);
        maskRoot.TweenScaleX(0, ScanPeriod);
    }

    /// The beam gives a moment's warning before it catches.
    void RobotAppear() {
        redArea.Show();
        // For a beam shown at 4 seconds, catching begins at 4.6 and ends at 5.5, well before the
        // next one at 8.
        Invoke(0.6f, [this] { isTest = true; });
        Invoke(1.5f, [this] { RobotDisAppear(); });
    }

    void RobotDisAppear() {
        isTest = false;
        redArea.Hide();
    }

    void HoldEvent(SceneObject button) {
        const float side = button == left ? -1 : 1;
        // Her facing stays as it is after the button is let go, and Catch depends on it.
        girl.Get<GirlSlide>()->Face(side);
        girl.Get<RigidBody>()->velocity.x = side;
        cycle.Step(girl, girlSprites, FrameTime);
    }

    void Catch() {
        CancelInvoke();
        // CancelInvoke has also dropped the timer that would have ended this scan, so it is ended
        // by hand. Clearing isTest keeps OnUpdate from calling Catch again.
        RobotDisAppear();
        left.Hide();
        right.Hide();
        girl.Get<RigidBody>()->Stop();
        // From here tweens alone move her, without physics pulling against them.
        girl.Get<RigidBody>()->simulated = false;
        const bool pastRobot = girl.Position().x > robot.Position().x;
        // Her facing, read from the sign of her scale, decides her fate; her side of the robot
        // decides just which hand takes her.
        StartRoutine(girl.Scale().x > 0 ? ThrowBack(pastRobot) : CarryAcross(pastRobot));
    }

    // Hands back the tween so that the caller can wait for it.
    Tween Grab(bool onItsRight) {
        robot.SetSprite(robotSprites[onItsRight ? ReachingRight : ReachingLeft]);
        return girl.TweenPosition(robot.Position() + Vec2{onItsRight ? 0.5f : -0.5f, 0}, MoveTime);
    }

    Routine ThrowBack(bool pastRobot) {
        // Claimed before the first wait, as Fail itself comes only after 1 to 1.5 seconds of
        // movement.
        ClaimFailure();
        // Caught beyond the robot, she passes through his right hand to his left before going
        // back.
        if (pastRobot) co_await Grab(true);
        co_await Grab(false);
        co_await girl.TweenPosition(girlStartPos, MoveTime);
        girl.SetSprite(girlSprites[Dazed]);
        // Beside her rather than on her, on the side of the bridge, where the screen's edge leaves it whole.
        Fail(1, girl.Position() + Vec2{0.8f, 0.35f} * Object().Scale().y);
        Log::Debug("死亡了{}", pastRobot ? "右" : "左");
    }

    Routine CarryAcross(bool pastRobot) {
        co_await Grab(pastRobot);
        robot.SetSprite(robotSprites[ReachingRight]);
        girl.SetSprite(girlSprites[Standing]);
        girl.Get<GirlSlide>()->Face(1);
        // Half a unit to his left plus 1 is half a unit to his right, so a girl caught short of
        // him changes hands.
        girl.SetLocalX(girl.LocalPosition().x + 1);
        co_await girl.TweenLocalPosition(FarSide, MoveTime);
        girl.Get<RigidBody>()->simulated = true;
        // She lands before she may walk, or a swipe would hold her in the air.
        co_await Wait(0.8f);
        robot.SetSprite(robotSprites[Watching]);
        Enable<GirlSlide>(girl, true);
        swipeCue.Show();
    }

    void ColliderEvent(SceneObject own, SceneObject other) {
        LogContact(own, other);
        // Other contacts are logged but change nothing.
        if (own.Name() != "Tower" || other != girl) return;
        CancelInvoke();
        Enable<GirlSlide>(girl, false);
        swipeCue.Hide();
        girl.SetSprite(girlSprites[Cheering]);
        Win(girl.Position());
    }

    SceneObject robot;
    std::vector<Sprite> robotSprites;
    SceneObject redArea;
    SceneObject girl;
    std::vector<Sprite> girlSprites;
    SceneObject left;
    SceneObject right;
    SceneObject maskRoot;
    SceneObject swipeCue;
    Vec2 girlStartPos{};
    WalkCycle cycle{.first = Walking};
    bool isTest = false;
};

REGISTER_COMPONENT(Level49);

}  // namespace
