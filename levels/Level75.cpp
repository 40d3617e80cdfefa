// The snacks are out of reach until her arms are pulled long. Then she slides along the shelf, short of the cactus.

#include "interaction/LevelKit.h"
#include "interaction/SlideMove.h"

namespace {

// Stretches her arms by touch, slides her along the shelf and gathers snacks into the basket until
// five are in. Touches are polled in OnUpdate, while slides and collisions arrive as events; the
// slide event hands the girl to slide, which OnUpdate then advances. A decided level stops all of
// these paths.
class Level75 final : public BaseLevel {
    static constexpr int Snacks = 5;
    static constexpr Vec2 AboveShelf{0, 2};

    void Bind(Fields& f) override {
        f("_shortHand_1", _shortHand_1);
        f("_longHand_1", _longHand_1);
        f("_shortHand_2", _shortHand_2);
        f("_longHand_2", _longHand_2);
        f("basket", basket);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1}); }

    void OnStart() override {
        SlideHappen += [this](SceneObject girl) {
            if (!IsDecided()) slide.Move(girl);
        };
        ColliderHappen += [this](SceneObject own, SceneObject other) {
            if (IsDecided()) return;
            own.Name() == "DeadZone" ? Fail(0.5f, Origin) : Take(other);
        };
    }

    void OnUpdate(float) override {
        if (IsDecided()) return;
        BridgeChange();
        slide.Update();
    }

    void BridgeChange() {
        const auto touches = Input::Touches();
        if (touches.empty() || touches[0].phase != TouchPhase::Moved) return;
        // When two fingers move in the same frame both arms stretch, wherever they point; a single
        // finger has to be on a hand.
        const bool both = touches.size() >= 2 && touches[1].phase == TouchPhase::Moved;
        if (both || PointsAt("Hand_Right")) Stretch(_shortHand_1, _longHand_1);
        if (both || PointsAt("Hand_Left")) Stretch(_shortHand_2, _longHand_2);
    }

    static void Stretch(SceneObject shortArm, SceneObject longArm) {
        // The drag calls this again on later frames, and without the check the tween would restart
        // from 0.2.
        if (longArm.IsActive()) return;
        Swap(shortArm, longArm);
        longArm.SetScale({1, 0.2f});
        longArm.TweenScaleY(1, 0.3f).SetEase(Ease::OutBack);
    }

    void Take(SceneObject snack) {
        if (snack.IsWithin(basket)) return;
        Enable<Collider>(snack, false);
        snack.SetParent(basket);
        // The parent is set first, as the target is in the basket's space. With _num going from 0
        // to 4 the x offsets are -0.9, -0.45, 0, 0.45 and 0.9, a centred row.
        snack.TweenLocalPosition({0.45f * (static_cast<float>(_num) - (Snacks - 1) / 2.f), 0.2f}, 0.45f)
            .SetEase(Ease::InOutSine);
        snack.TweenScale(snack.Scale() * 0.8f, 0.45f);
        if (++_num == Snacks) Win(AboveShelf);
    }

    SceneObject _shortHand_1, _longHand_1, _shortHand_2, _longHand_2;
    SceneObject basket;
    SlideMove slide{.normalise = SlideMove::Normalise::ByHeight, .xLimits = Vec2{-2, 1.75f}};
    int _num = 0;
};

REGISTER_COMPONENT(Level75);

}  // namespace
