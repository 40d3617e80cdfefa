// Fire, water and the cat all make things worse for the frozen hen. Rubbing her warms her up.

#include "interaction/Gestures.h"
#include "interaction/LevelKit.h"

namespace {

// Runs two paths side by side: a collision plays a remedy's bad outcome and then undoes it, while
// each physics step looks for rubbing that wins. Both change which chicken is shown, so the
// remedy's path asks again about a win before it restores the frozen one.
class Level52 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("chicken_Snow", chicken_Snow);
        f("chicken_Cooked", chicken_Cooked);
        f("chicken_Cold", chicken_Cold);
        f("chicken_Died", chicken_Died);
        f("chicken_Awake", chicken_Awake);
        f("fire", fire);
        f("bucket", bucket);
        f("cat_Sleep", cat_Sleep);
        f("cats", cats);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1.2f}); }

    void OnStart() override {
        DragHappen += [this](SceneObject remedy) {
            // Kept only on the press, as Try needs the place from before the drag.
            if (Input::PointerDown()) startPos = remedy.Position();
        };
        ColliderHappen += [this](SceneObject, SceneObject remedy) {
            if (!HasWon()) StartRoutine(Try(remedy));
        };
    }

    Routine Try(SceneObject remedy) {
        const SceneObject outcome = remedy == fire ? chicken_Cooked : remedy == bucket ? chicken_Cold : chicken_Died;
        // With all three colliders off, no second remedy can start another Try before this one
        // ends.
        DragObj(true);
        if (remedy == cat_Sleep) remedy.SetSprite(cats.at(1));
        remedy.Get<DragController>()->isSelected = false;
        remedy.TweenPosition(chicken_Snow.Position(), 1).SetEase(Ease::OutQuint);
        co_await remedy.TweenAlpha(0, 0.4f);

        Swap(chicken_Snow, outcome);
        // The move takes 1 second but the fade only 0.4, so it is still running here and would
        // pull the remedy away from its old place.
        remedy.StopTweens();
        remedy.SetPosition(startPos);
        cat_Sleep.SetSprite(cats.at(0));
        ShowWrong(Origin);
        co_await remedy.TweenAlpha(1, 1);

        Swap(outcome, HasWon() ? chicken_Awake : chicken_Snow);
        DragObj(false);
    }

    // True means a remedy is being played out, which switches the colliders off.
    void DragObj(bool isDrag) const {
        for (const SceneObject remedy : {fire, bucket, cat_Sleep}) Enable<Collider>(remedy, !isDrag);
    }

    void OnPhysicsStep(float) override {
        // The win is tested first, so rubbing cannot win twice.
        if (HasWon() || !rub.Step()) return;
        Swap(chicken_Snow, chicken_Awake);
        Win(Vec2{-1.25f, 0.08f});
    }

    SceneObject chicken_Snow;
    SceneObject chicken_Cooked;
    SceneObject chicken_Cold;
    SceneObject chicken_Died;
    SceneObject chicken_Awake;
    SceneObject fire;
    SceneObject bucket;
    SceneObject cat_Sleep;
    std::vector<Sprite> cats;
    RubDetector rub{.target = "Chicken_Snow"};
    Vec2 startPos{};
};

REGISTER_COMPONENT(Level52);

}  // namespace
