// She will not leave the television. Knock at the door, and wet her seat while she is away.

#include "interaction/LevelKit.h"
#include "interaction/TwoFrameFlip.h"
#include "services/VibratorManager.h"

namespace {

// Runs her reactions to being disturbed. A click on something other than the TV sends her to the
// door, and during that trip the sofa accepts water; once she is seated again, contact with the
// puddle wins. A cover that stays on her makes her throw the painting, and a click on the TV has
// her switch it back on. isClick keeps a second trip and the cover countdown from running while
// she is away.
class Level83 final : public BaseLevel {
    static constexpr float Patience = 2;
    static constexpr float SeatX = -0.21f;
    static constexpr float DoorX = 2.133f;

    void Bind(Fields& f) override {
        f("girl", girl);
        f("girl_Happy", girl_Happy);
        f("girl_Throw", girl_Throw);
        f("girl_Back", girl_Back);
        f("girl_Amazing", girl_Amazing);
        f("girl_Walk", girl_Walk);
        f("water_Idle", water_Idle);
        f("water_Fall", water_Fall);
        f("waterlogging", waterlogging);
        f("door_Close", door_Close);
        f("door_Open", door_Open);
        f("sound", sound);
        f("sound2", sound2);
        f("painting", painting);
        f("sofa", sofa);
        f("tv", tv);
        f("tvOff", tvOff);
        f("tvOn", tvOn);
        f("girlCross", girlCross);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1.1f}); }

    void OnStart() override {
        // Kept so that SwitchBackOn can undo the cross face.
        girlSeated = girl_Happy.GetSprite();
        ColliderHappen += [this](SceneObject own, SceneObject) { ColliderHappenEvent(own); };
        ColliderFinish += [this](SceneObject own, SceneObject) {
            if (own == girl_Happy) isCover = false;
        };
        ClickHappen += [this](SceneObject obj) {
            if (IsDecided()) return;
            if (obj == tv) {
                if (!tvBusy) StartRoutine(SwitchBackOn());
            } else if (!isClick) {
                StartRoutine(AnswerDoor());
            }
        };
        StartRoutine(TwoFrameFlip(girl_Walk.Child(0), girl_Walk.Child(1), 0.5f));
    }

    void OnPhysicsStep(float dt) override {
        if (IsDecided() || isClick) return;
        // The cover must last 2 seconds without a break, as a gap refills the countdown.
        coverTime = isCover ? coverTime - dt : Patience;
        if (coverTime <= 0) StartRoutine(ThrowPainting());
    }

    void ColliderHappenEvent(SceneObject own) {
        if (own == sofa) StartRoutine(Pour());
        // girl_Happy is hidden while she walks, so the puddle counts only with her seated.
        // Claiming at once blocks clicks and the countdown during the second before Correct.
        if (own == waterlogging && girl_Happy.IsActive() && ClaimWin()) After(1, [this] { Correct(); });
        if (own == girl_Happy) isCover = true;
    }

    Routine AnswerDoor() {
        isClick = true;
        Enable<Collider>(girl, false);
        VibratorManager::Trigger(HapticKind::HeavyImpact);
        Knock(sound2);
        co_await Knock(sound);

        girl_Happy.Hide();
        // The sofa takes water for about 4 seconds: the 2-second walk to the door and the 2-second
        // wait there.
        Enable<Collider>(sofa, true);
        co_await GirlWalk(DoorX);
        girl_Back.Show();
        Swap(door_Close, door_Open);
        co_await Wait(2);

        Enable<Collider>(sofa, false);
        girl_Back.Hide();
        Swap(door_Open, door_Close);
        co_await GirlWalk(SeatX);
        isClick = false;
        Enable<Collider>(girl, true);
        girl_Happy.Show();
    }

    // Four yoyo loops go up, down, up, down, so the mark ends at the alpha it began with, after 4
    // * 0.4 = 1.6 seconds.
    static Tween Knock(SceneObject mark) { return mark.TweenAlpha(1, 0.4f).SetLoops(4, LoopType::Yoyo); }

    Routine GirlWalk(float x) {
        // From the seat at -0.21 the door at 2.133 is at a greater x, so she faces 0 degrees going
        // and 180 coming back.
        girl_Walk.SetYAngle(x > girl.LocalPosition().x ? 0 : 180);
        girl_Walk.Show();
        co_await girl.TweenLocalX(x, 2);
        girl_Walk.Hide();
    }

    Routine Pour() {
        Swap(water_Idle, water_Fall);
        waterlogging.Show();
        // Not awaited: the puddle fades in over 1 second beside the falling water, which takes 1.5
        // seconds in all.
        waterlogging.TweenAlpha(1, 1);
        co_await water_Fall.TweenAlpha(1, 0.5f);
        co_await Wait(0.5f);
        co_await water_Fall.TweenAlpha(0, 0.5f);
        water_Fall.Hide();
    }

    Routine ThrowPainting() {
        // Cleared at once, so that the next physics step refills coverTime rather than starting a
        // second throw.
        isCover = false;
        Swap(girl_Happy, girl_Throw);
        Enable<DragController>(painting, false);
        painting.TweenAngle(360, 0.7f).SetRelative();
        co_await painting.TweenPosition({6.5f, 6.5f}, 0.7f);
        Swap(girl_Throw, girl_Happy);
    }

    // Switching the set off is the first thing anyone tries: she minds, and has it on again at once.
    Routine SwitchBackOn() {
        tvBusy = true;
        tv.SetSprite(tvOff);
        tv.Child("Glow").Hide();
        // Noted before the wait, so the cross face is undone even if she has left for the door by
        // then.
        const bool seated = girl_Happy.IsActive();
        if (seated) girl_Happy.SetSprite(girlCross);
        co_await Wait(0.7f);
        if (seated) girl_Happy.SetSprite(girlSeated);
        // If the win is claimed during the wait, the set stays off.
        if (!IsDecided()) {
            tv.SetSprite(tvOn);
            tv.Child("Glow").Show();
        }
        tvBusy = false;
    }

    void Correct() {
        Swap(girl_Happy, girl_Amazing);
        Win(waterlogging.Position());
    }

    SceneObject girl, girl_Happy, girl_Throw, girl_Back, girl_Amazing;
    SceneObject girl_Walk;  ///< Holds the two walking frames.
    SceneObject water_Idle, water_Fall, waterlogging;
    SceneObject door_Close, door_Open, sound, sound2;
    SceneObject painting, sofa;
    SceneObject tv;
    Sprite tvOff, tvOn, girlCross, girlSeated;
    bool tvBusy = false;
    float coverTime = Patience;
    bool isClick = false;  ///< From the knock until she is back.
    bool isCover = false;
};

REGISTER_COMPONENT(Level83);

}  // namespace
