// The hippo takes one fruit only, and nothing smaller than the watermelon is a meal.

#include "interaction/LevelKit.h"

namespace {

class Level101 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("hippo_Hungry", hippo_Hungry);
        f("hippo_Happy", hippo_Happy);
        f("hippo_Sad", hippo_Sad);
        f("toMovePoint", toMovePoint);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = 1}); }

    void OnStart() override {
        ColliderHappen += [this](SceneObject hippo, SceneObject fruit) {
            // The fruit decides which claim is made, and Feed runs only if that claim succeeds.
            // The outcome is thus fixed at contact, before the fruit has reached the mouth.
            if (fruit.Name() == "Watermelon" ? ClaimWin() : ClaimFailure()) StartRoutine(Feed(hippo, fruit));
        };
    }

    Routine Feed(SceneObject hippo, SceneObject fruit) {
        const Vec2 mouth = toMovePoint.Position();
        // Switched off for the 1.5 s flight, so that a second fruit cannot touch the hippo
        // meanwhile.
        Enable<Collider>(hippo, false);
        Enable<DragController>(fruit, false);
        co_await fruit.TweenPosition(mouth, 1.5f).SetEase(Ease::OutExpo);
        fruit.Hide();
        // HasWon reads back the claim made at contact, so the picture here and the Win or Fail
        // below agree.
        Swap(hippo_Hungry, HasWon() ? hippo_Happy : hippo_Sad);
        HasWon() ? Win(mouth) : Fail(1, mouth);
    }

    SceneObject hippo_Hungry;
    SceneObject hippo_Happy;
    SceneObject hippo_Sad;
    SceneObject toMovePoint;
};

REGISTER_COMPONENT(Level101);

}  // namespace
