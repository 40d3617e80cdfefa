// The slingshot needs a stone, and the only one is a boulder. The hammer chips a piece off it.

#include "interaction/LevelKit.h"

namespace {

// Plays a chain of collisions in which the object that was touched picks the next step. Striking
// the intact boulder yields a small stone, touching the girl arms her, and touching the stretched
// sling fires the shot that wins. The longer steps are coroutines that switch off dragging or
// colliders before they animate, so the player cannot disturb them midway. Objects change state by
// swapping one picture object for another, so later steps rely on the earlier swap having
// happened.
class Level67 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("hammer", hammer);
        f("stone_Intact", stone_Intact);
        f("stone_Lack", stone_Lack);
        f("stone_Small", stone_Small);
        f("girl_Idle", girl_Idle);
        f("girl_Attack", girl_Attack);
        f("slingshot", slingshot);
        f("trailing_Stretch", trailing_Stretch);
        f("trailing_Popup", trailing_Popup);
        f("trailing_Idle", trailing_Idle);
        f("apples", apples);
    }

    // A tall phone lifts it as the common one does, so that the slingshot keeps clear of the buttons above the banner.
    void OnCreate() override { ScreenFit(*this, {.normal = Fit::At({0, 0.3f}), .narrow = Fit::At({0, 0.3f})}); }

    void OnStart() override {
        // Only the touched object is looked at, and the other one is ignored, so what may touch
        // what has to be settled by the scene's colliders and not here.
        ColliderHappen += [this](SceneObject own, SceneObject) {
            if (own == stone_Intact) StartRoutine(Strike());
            if (own == trailing_Stretch) StartRoutine(Shoot());
            if (own != girl_Idle) return;
            Swap(girl_Idle, girl_Attack);
            slingshot.TweenAlpha(0, 0.5f).OnComplete([this] { slingshot.Hide(); });
        };
    }

    Routine Strike() {
        // Off for good: the hammer's own blows would otherwise touch the boulder again and start a
        // second Strike over this one.
        Enable<Collider>(stone_Intact, false);
        Enable<DragController>(hammer, false);
        co_await hammer.TweenLocalPosition({0.74f, -1.22f}, 0.2f);
        // With yoyo loops each pass counts as one, so four passes of 0.3 s make two blows in 1.2
        // s. An even count also brings the hammer back to the angle it began with.
        co_await hammer.TweenAngle(-34.14f, 0.3f).SetLoops(4, LoopType::Yoyo);
        Swap(stone_Intact, stone_Lack);
        stone_Small.Show();
        co_await hammer.TweenLocalPosition({0.66f, -2.89f}, 0.2f);
        Enable<DragController>(hammer, true);
    }

    Routine Shoot() {
        // The stone is taken from the finger before it is placed, or a drag still going on would
        // pull it out of the sling.
        Enable<DragController>(stone_Small, false);
        Enable<Collider>(stone_Small, false);
        stone_Small.SetLocalPosition({-1.67f, -1.12f});
        co_await Wait(0.4f);
        co_await trailing_Stretch.TweenAlpha(0, 0.1f);
        stone_Small.Hide();
        Swap(trailing_Stretch, trailing_Popup);
        co_await trailing_Popup.TweenAlpha(0, 0.1f);
        Swap(trailing_Popup, trailing_Idle);
        Enable<DragController>(stone_Lack, false);
        Enable<DragController>(hammer, false);

        co_await FadeApples(0);
        // The apples jump to their new places while fully transparent, between the two fades. at()
        // throws if fewer than three are bound.
        apples.at(0).SetLocalPosition({-0.09f, -2.24f});
        apples.at(1).SetLocalPosition({0.96f, -2.38f});
        apples.at(2).SetLocalPosition({1.8f, -2.75f});
        co_await FadeApples(1);
        Win(Origin);
    }

    // The fades start together and last 0.2 s each, so waiting for the last one waits for them
    // all. With no apples the result is an empty Tween.
    Tween FadeApples(float alpha) const {
        Tween last;
        for (const SceneObject apple : apples) last = apple.TweenAlpha(alpha, 0.2f);
        return last;
    }

    SceneObject hammer;
    SceneObject stone_Intact;
    SceneObject stone_Lack;
    SceneObject stone_Small;
    SceneObject girl_Idle;
    SceneObject girl_Attack;
    SceneObject slingshot;
    SceneObject trailing_Stretch;
    SceneObject trailing_Popup;
    SceneObject trailing_Idle;
    std::vector<SceneObject> apples;
};

REGISTER_COMPONENT(Level67);

}  // namespace
