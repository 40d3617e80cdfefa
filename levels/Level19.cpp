// The teacher catches the girl as soon as she stirs. Crumple the sheet and flick it at the bell, and she looks away for
// good; a ball lobbed at the boy buys only two seconds.

#include <utility>
#include <vector>

#include "interaction/Flinch.h"
#include "interaction/LevelKit.h"

namespace {

class Level19 final : public BaseLevel {
    enum TeacherPose { Watching, Glaring, LookingAway };
    static constexpr float LobHeight = -0.61f;

    void Bind(Fields& f) override {
        f("teacherSpriters", teacherSpriters);
        f("peering", peering);
        f("teacher", teacher);
        f("anger", anger);
        f("TanHao", TanHao);
        f("girl", girl);
        f("girlDesk", girlDesk);
        f("spitBall", spitBall);
        f("spitBallTwo", spitBallTwo);
        f("rightEmpty", rightEmpty);
        f("boy", boy);
        f("ringDown", ringDown);
        f("ringDownImages", ringDownImages);
        f("sounds", sounds);
    }

    void OnCreate() override {
        ScreenFit(
            *this,
            {.normal = 1, .narrow = {0.8f, {1.67f, -0.499f}}, .wide = {1.2f, {2.78f, -0.499f}}, .keepWidth = true});
    }

    void OnStart() override {
        startPos = girl.Position();
        ColliderHappen += [this](SceneObject own, SceneObject other) {
            LogContact(own, other);
            if (!IsPatrol()) SitDown();
        };
        SlideHappen += [this](SceneObject paper) {
            Enable<SlideController>(paper, false);
            StartRoutine(paper == spitBallTwo ? ThrowAtBell() : Crumple(paper));
        };
        InvokeRepeating(1, 1, [this] { LookAround(); });
    }

    void OnUpdate(float) override {
        if (IsPatrol() && isGirlMove) Catch();
        if (!isShowWrong && Distance(girl.Position(), startPos) > 0.01f) {
            isShowWrong = true;
            Invoke(0.4f, [this] { isGirlMove = true; });
        }
        if (!isToe && spitBall.LocalPosition().y > LobHeight) StartRoutine(LobAtBoy());
        FlinchOnTap();
    }

    // A tap that leaves her where she stands makes her flinch once the finger is off: she is only squashed, never
    // moved, for the teacher sees any move.
    void FlinchOnTap() {
        const bool held = girl.Get<DragController>()->isSelected;
        if (held && !girlHeld) pressedAt = girl.Position();
        if (!std::exchange(girlHeld, held) || held || IsDecided()) return;
        if (Distance(girl.Position(), pressedAt) <= 0.01f) flinch.Start(girl);
    }

    bool IsPatrol() const { return !IsDecided() && !isRinging && !TanHao.IsActive(); }

    // Her back is kept for the distractions: a glance round the room takes its turn, so that a watch never looks like
    // one.
    void LookAround() {
        static constexpr TeacherPose Round[] = {Watching, Glaring, LookingAway, Glaring};
        if (!IsPatrol()) return;
        const TeacherPose pose = Round[glances++ % std::size(Round)];
        teacher.SetSprite(pose == LookingAway ? peering : teacherSpriters[pose]);
    }

    void LookAway() {
        if (!HasFailed()) teacher.SetSprite(teacherSpriters[LookingAway]);
    }

    void Catch() {
        teacher.SetSprite(teacherSpriters[Glaring]);
        anger.Show();
        Enable<DragController>(girl, false);
        ShowOnly(girl, 1);
        Fail(1, girl.Position());
    }

    void SitDown() {
        if (IsDecided()) return;
        Swap(girl, girlDesk);
        Win(girlDesk.Position());
    }

    Routine Crumple(SceneObject sheet) {
        co_await sheet.TweenScale(0.6f, 0.25f);
        spitBallTwo.SetPosition(sheet.Position());
        Swap(sheet, spitBallTwo);
    }

    Routine ThrowAtBell() {
        co_await spitBallTwo.TweenLocalPosition({-0.06f, 2.52f}, 0.5f);
        isRinging = true;
        LookAway();
        StartRoutine(Ring());
        co_await spitBallTwo.TweenLocalPosition({-8.15f, 6.18f}, 1.5f);
        spitBallTwo.Hide();
    }

    Routine Ring() {
        for (int m = 0;; m = 1 - m) {
            ringDown.SetSprite(ringDownImages[m]);
            if (m == 0) {
                sounds.Show();
                After(0.15f, [this] { sounds.Hide(); });
            }
            co_await Wait(0.5f);
        }
    }

    Routine LobAtBoy() {
        isToe = true;
        Enable<DragController>(spitBall, false);
        co_await spitBall.TweenPosition(rightEmpty.Position() - Vec2{0.3f, 0}, 0.3f);
        ShowOnly(boy, 1);
        co_await spitBall.TweenY(spitBall.Position().y + 1.7f, 0.3f);
        spitBall.TweenLocalPosition({3, -2.5f}, 0.6f).SetEase(Ease::InQuad).OnComplete([this] { spitBall.Hide(); });
        TanHao.Show();
        LookAway();
        co_await Wait(2);
        if (HasWon()) co_return;
        TanHao.Hide();
        ShowOnly(boy, 0);
        if (IsPatrol()) teacher.SetSprite(teacherSpriters[Watching]);
    }

    std::vector<Sprite> teacherSpriters;
    Sprite peering;
    SceneObject teacher;
    SceneObject anger;
    SceneObject TanHao;  ///< Shown for as long as the boy has her attention.
    SceneObject girl;
    SceneObject girlDesk;
    SceneObject spitBall;
    SceneObject spitBallTwo;
    SceneObject rightEmpty;
    SceneObject boy;
    SceneObject ringDown;
    std::vector<Sprite> ringDownImages;
    SceneObject sounds;

    Vec2 startPos{};
    unsigned glances = 0;
    bool isShowWrong = false;  ///< The girl has stirred.
    bool isGirlMove = false;   ///< That was long enough ago to be noticed.
    bool isToe = false;        ///< The ball has been lobbed.
    bool isRinging = false;
    bool girlHeld = false;
    Flinch flinch;
    Vec2 pressedAt{};
};

REGISTER_COMPONENT(Level19);

}  // namespace
