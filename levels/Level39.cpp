// The cat on the school bag swipes at any hand. Woken from a distance, it can be scared off with the balloon.

#include "interaction/LevelKit.h"

namespace {

class Level39 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("hand", hand);
        f("sleepCat", sleepCat);
        f("awakeCat", awakeCat);
        f("warmCat", warmCat);
        f("balloon", balloon);
        f("bag", bag);
        f("handSprite", handSprite);
        f("balloonSprite", balloonSprite);
        f("catSprite", catSprite);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f}); }

    void OnStart() override {
        ColliderHappen += [this](SceneObject one, SceneObject two) { CollisionEvent(one, two); };
    }

    void CollisionEvent(SceneObject one, SceneObject two) {
        LogContact(one, two);
        // A flick brings the hand to the bag and the claws in the same step, and the claws must win.
        if (one == bag && warmCat.IsActive()) return Win(bag.Position());
        if (warmCat.IsActive() || IsDecided()) return;
        if (one == balloon && isCanGive) StartRoutine(Scare());
        if (two.Name() == "One") Wake();
        if (two.Name() == "Two") Scratch();
    }

    void Wake() {
        Swap(sleepCat, awakeCat);
        awakeCat.TweenScale(0.9f, 0.15f).SetEase(Ease::InSine).OnComplete([this] { isCanGive = true; });
    }

    void Scratch() {
        Swap(sleepCat, awakeCat);
        awakeCat.SetSprite(catSprite);
        awakeCat.TweenScale(1, 0.1f).SetEase(Ease::InSine);
        Enable<DragController>(hand, false);
        hand.SetSprite(handSprite);
        RestartAfter(1);
    }

    Routine Scare() {
        Swap(awakeCat, warmCat);
        Enable<DragController>(balloon, false);
        co_await Wait(1.2f);
        balloon.SetSprite(balloonSprite);
        co_await Wait(0.2f);
        balloon.Hide();
        warmCat.TweenAngle(26, 0.3f).SetLoops(4, LoopType::Yoyo);
        warmCat.TweenX(7, 2.5f);
        co_await Wait(2);
        Enable<DragController>(bag, true);
    }

    SceneObject hand;
    SceneObject sleepCat;
    SceneObject awakeCat;
    SceneObject warmCat;
    SceneObject balloon;
    SceneObject bag;
    Sprite handSprite;
    Sprite balloonSprite;
    Sprite catSprite;
    bool isCanGive = false;  ///< The cat is awake enough to be scared.
};

REGISTER_COMPONENT(Level39);

}  // namespace
