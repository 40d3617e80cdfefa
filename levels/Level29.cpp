// Taps keep the girl on her wobble board for a while, but never for good. Pulling the log away sets it on the ground.

#include <utility>

#include "interaction/LevelKit.h"

namespace {

class Level29 final : public BaseLevel {
    static constexpr float Lean = 0.291f;

    void Bind(Fields& f) override {
        f("girlBody", girlBody);
        f("girlFace", girlFace);
        f("fallenGirl", fallenGirl);
        f("wood", wood);
        f("amount", amount);
        f("OldBalanceBem", OldBalanceBem);
        f("newBalanceBem", newBalanceBem);
        f("girlFaceSprite", girlFaceSprite);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = 1.15f}); }

    void OnStart() override {
        SlideHappen += [this](SceneObject) { PullLog(); };
        GirlRotate(1);
    }

    /// To the right for 1, to the left for -1, upright for 0.
    void GirlRotate(float side) const {
        girlBody.TweenAngle(-18 * side, 1);
        girlBody.TweenX(Lean * side, 1);
    }

    void PullLog() {
        if (HasWon()) return;
        wood.SetX(std::clamp(Input::PointerWorld().x, Object().ToWorld({-1.51f, 0}).x, 1.9f));
        const float x = wood.LocalPosition().x;
        if ((x < -1.36f || x > 1.34f) && ClaimWin()) StartRoutine(Settle());
    }

    Routine Settle() {
        GirlRotate(0);
        co_await wood.TweenScale(0, 0.5f);
        co_await amount.TweenLocalY(-0.4f, 0.5f).SetRelative();
        girlFace.SetSprite(girlFaceSprite);
        Win(girlBody.Position());
    }

    void OnUpdate(float dt) override {
        const float x = girlBody.Position().x;
        if (Input::PointerDown()) touched = true;
        if (IsDecided() || x == 0) return;
        const float side = x > 0 ? 1 : -1;
        if (std::exchange(leaning, side) != side) leanTime = 0;

        if (leanTime > 2) {
            Fall(side);
        } else if (!Input::PointerDown()) {
            leanTime += dt;
        } else if ((Input::PointerWorld().x - x) * side > 0 && (side > 0 || index < Random::Range(6, 8))) {
            leanTime = 0;
            ++index;
            GirlRotate(-side);
        }
    }

    void Fall(float side) {
        Swap(OldBalanceBem, newBalanceBem);
        newBalanceBem.SetLocalPosition({0.45f * side, -1.75f});
        newBalanceBem.SetScale({side, 1});
        newBalanceBem.SetAngle(-15 * side);
        amount.TweenAngle(-80 * side, 0.2f);
        amount.TweenPosition({side, -1}, 0.2f).SetRelative();
        // She lands beyond the board's low end, facing the way she slid.
        After(0.2f, [this, side] {
            Swap(girlBody, fallenGirl);
            fallenGirl.SetLocalX(1.9f * side);
            fallenGirl.SetFlipX(side < 0);
        });
        Log::Debug("游戏失败，关卡重来");
        // The cross goes where the finger last was; with no finger yet, that would be the corner of the screen.
        Fail(1, touched ? MarkPlace{} : MarkPlace{Object().ToWorld({1.5f * side, 0.2f})});
    }

    SceneObject girlBody;
    SceneObject girlFace;
    SceneObject fallenGirl;
    SceneObject wood;
    SceneObject amount;
    SceneObject OldBalanceBem;
    SceneObject newBalanceBem;
    Sprite girlFaceSprite;
    float leaning = 0;
    float leanTime = 0;
    int index = 0;  ///< Corrections so far.
    bool touched = false;
};

REGISTER_COMPONENT(Level29);

}  // namespace
