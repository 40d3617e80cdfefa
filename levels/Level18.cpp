// The button gets the lift only half way, and it drops when let go. A finger can drag it to the top.

#include <algorithm>

#include "interaction/Flinch.h"
#include "interaction/Gestures.h"
#include "interaction/LevelKit.h"
#include "interaction/SlideMove.h"

namespace {

class Level18 final : public BaseLevel {
    enum GirlFrame { Waiting, Jolted, Arrived };
    static constexpr float ButtonSpeed = 0.5f;
    static constexpr float ButtonLimit = -0.05f;

    void Bind(Fields& f) override {
        f("UpLimit", UpLimit);
        f("DownLimit", DownLimit);
        f("Open", Open);
        f("girl", girl);
        f("teacher", teacher);
        f("smoke", smoke);
    }

    void OnCreate() override { ScreenFit(*this, {.narrow = 0.8f}); }

    void OnStart() override {
        slide.yLimits = Vec2{DownLimit, UpLimit};
        SlideHappen += [this](SceneObject lift) {
            if (!HasWon()) slide.Move(lift);
        };
        HoldHappen += [this](SceneObject) { Holdevent(); };
    }

    void OnUpdate(float) override {
        if (HasWon()) return;
        if (std::abs(Open.LocalPosition().y - UpLimit) < 0.07f) return Arrive();
        slide.Update();
        FlinchOnTap();
        if (Input::PointerUp() && isHold) Drop();
    }

    // A tap on her only makes her flinch once it is over, so that a finger that rests on her to drag the lift leaves
    // her be. She has no collider of her own, which would take the press from the lift.
    void FlinchOnTap() {
        if (girlTap.Step(girl.Child(Waiting))) flinch.Start(girl);
    }

    void Holdevent() {
        isHold = true;
        const float y = Open.LocalPosition().y;
        const bool stalled = y >= ButtonLimit;
        smoke.SetActive(stalled);
        if (!stalled) Open.SetLocalY(std::min(y + ButtonSpeed * FrameTime, ButtonLimit));
    }

    void Drop() {
        isHold = false;
        smoke.Hide();
        Open.TweenLocalY(DownLimit, 0.5f).SetEase(Ease::InCubic);
        ShowOnly(girl, Jolted);
        CancelInvoke();
        Invoke(1.2f, [this] { ShowOnly(girl, Waiting); });
    }

    void Arrive() {
        Open.StopTweens();
        Open.SetLocalY(UpLimit);
        CancelInvoke();
        ShowOnly(girl, Arrived);
        Swap(teacher.Child(0), teacher.Child(1));
        Win();
        // The tick comes where the finger is, on the lift: she steps out to the teacher, clear of it.
        girl.TweenLocalPosition(girl.LocalPosition() + Vec2{1.2f, -0.1f}, 0.5f).SetEase(Ease::OutQuad);
    }

    float UpLimit = 0;
    float DownLimit = 0;
    SceneObject Open;
    SceneObject girl;
    SceneObject teacher;
    SceneObject smoke;
    SlideMove slide{.axis = SlideMove::Axis::Vertical};
    bool isHold = false;
    PictureTap girlTap{.slack = 0.3f};
    Flinch flinch;
};

REGISTER_COMPONENT(Level18);

}  // namespace
