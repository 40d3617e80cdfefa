// The gift is a lit toy bomb. The safe will not hold it, but a basin of water stands behind the safe.

#include "interaction/LevelKit.h"

namespace {

// Starts an eight-second fuse when the gift is opened and races it against the player getting the
// bomb into the basin. Taps, slides, drags and contacts only change state, while OnPhysicsStep
// alone counts the time and decides between Explode and Correct. The safe is a detour: the bomb
// can be locked in, moves with it as its child and can be taken out again, but the fuse burns on.
// Most handlers test IsDecided first, so that nothing restarts after the end.
class Level72 final : public BaseLevel {
    static constexpr float SoakTime = 0.1f;

    void Bind(Fields& f) override {
        f("box_Open", box_Open);
        f("bomb", bomb);
        f("bomb_Ignite", bomb_Ignite);
        f("fire", fire);
        f("bomb_Extinguish", bomb_Extinguish);
        f("vapour", vapour);
        f("basin", basin);
        f("girl_Love", girl_Love);
        f("girl_Cry", girl_Cry);
        f("girl_Happy", girl_Happy);
        f("girl_Bomb", girl_Bomb);
        f("strongbox_Close", strongbox_Close);
        f("strongbox_Open", strongbox_Open);
        f("strongbox", strongbox);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.85f, .wide = 1.1f}); }

    void OnStart() override {
        ClickHappen += [this](SceneObject tapped) {
            // isOpen keeps a second tap, during the 0.3 s in which the box is still fading, from
            // opening it twice.
            if (tapped.Name() == "Box_Close" && !isOpen) StartRoutine(OpenGift(tapped));
            if (tapped == strongbox_Close && !IsDecided()) OpenSafe();
        };
        SlideHappen += [this](SceneObject) {
            if (IsDecided()) return;
            strongbox.TweenLocalX(-2.41f, 1);
            // Switched on as the slide begins, not when it ends, so the basin can already take the
            // bomb while the safe is moving.
            Enable<Collider>(basin, true);
        };
        DragHappen += [this](SceneObject) { CarryBomb(); };
        ColliderHappen += [this](SceneObject place, SceneObject) {
            if (place == strongbox_Open && !IsDecided()) StartRoutine(LockBombIn());
            if (place == basin) isSoak = true;
        };
        ColliderFinish += [this](SceneObject place, SceneObject) {
            if (place == basin) isSoak = false;
        };
    }

    void OnPhysicsStep(float dt) override {
        if (!isOpen || IsDecided()) return;
        countdown -= dt;
        // The soak must be unbroken: leaving the water puts the full 0.1 s back. With steps of
        // 0.02 s that is about five in a row, and three steps in, then one out, starts over.
        soakTime = isSoak ? soakTime - dt : SoakTime;
        // The fuse is tested first, so if both times run out in the same step, the bomb explodes.
        if (countdown <= 0) {
            Explode();
        } else if (soakTime <= 0) {
            StartRoutine(Correct());
        }
    }

    Routine OpenGift(SceneObject box) {
        // Set before the first wait, so the fuse is already burning while the box fades and the
        // bomb is not yet to be seen.
        isOpen = true;
        girl_Love.TweenAlpha(0, 0.3f);
        co_await box.TweenAlpha(0, 0.3f);
        Swap(box, box_Open);
        Swap(girl_Love, girl_Cry);
        bomb_Ignite.Show();
    }

    void OpenSafe() {
        Swap(strongbox_Close, strongbox_Open);
        bomb_Ignite.TweenOpacity(1, 0.1f);
        SetBombFree(true);
    }

    void CarryBomb() {
        // LockBombIn made it a child of the safe; a drag gives it back to its own parent, so it no
        // longer moves when the safe slides.
        bomb_Ignite.SetParent(bomb);
        // The safe takes the bomb only once it has been well away, or it could never be taken out.
        const Vec2 away = Object().ToLocal(bomb_Ignite.Position()) - Object().ToLocal(strongbox_Open.Position());
        // Measured in the level's units, so the screen's scale does not matter. At 1.5 away the
        // collider stays as it is, at 2.1 it comes on, and nothing here turns it off again when
        // the bomb comes near.
        if (Length(away) > 2) Enable<Collider>(strongbox_Open, true);
    }

    Routine LockBombIn() {
        // Off at once, so the bomb settling inside does not set off another locking; CarryBomb
        // turns it on again later.
        Enable<Collider>(strongbox_Open, false);
        SetBombFree(false);
        bomb_Ignite.SetParent(strongbox);
        bomb_Ignite.SetLocalPosition({0.88f, -1.78f});
        co_await bomb_Ignite.TweenOpacity(0, 0.5f);
        Swap(strongbox_Open, strongbox_Close);
    }

    void SetBombFree(bool isFree) {
        bomb_Ignite.Get<DragController>()->isBack = false;
        Enable<DragController>(bomb_Ignite, isFree);
        Enable<Collider>(bomb_Ignite, isFree);
    }

    void Explode() {
        // The fire takes the bomb's place before the swap. A bomb locked in the safe is
        // transparent but still has its position, so the fire breaks out there.
        fire.SetPosition(bomb_Ignite.Position());
        Swap(bomb_Ignite, fire);
        fire.TweenScale(1, 0.25f).SetEase(Ease::OutBack);
        Swap(girl_Cry, girl_Bomb);
        Fail(1, Origin);
    }

    Routine Correct() {
        Swap(girl_Cry, girl_Happy);
        SetBombFree(false);
        // The win comes before the animation. Once the level is decided OnPhysicsStep returns
        // early, so the fuse cannot run out during the half second of fading, nor can Correct
        // start again on the next step.
        Win(Origin);
        bomb_Ignite.TweenPosition(bomb_Extinguish.Position(), 0.3f);
        co_await bomb_Ignite.TweenOpacity(0, 0.5f);
        Swap(bomb_Ignite, bomb_Extinguish);
        vapour.Show();
        vapour.TweenAlpha(0, 2).SetLoops(Forever, LoopType::Yoyo);
    }

    SceneObject box_Open, bomb, bomb_Ignite, bomb_Extinguish, fire, vapour, basin;
    SceneObject girl_Love, girl_Cry, girl_Happy, girl_Bomb;
    SceneObject strongbox, strongbox_Close, strongbox_Open;
    bool isOpen = false;
    bool isSoak = false;
    float countdown = 8;
    float soakTime = SoakTime;
};

REGISTER_COMPONENT(Level72);

}  // namespace
