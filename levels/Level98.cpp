// The wiper must clear the fish tank's glass without meeting the brush that sweeps across it.

#include "core/StateManager.h"
#include "engine/animation/Animator.h"
#include "interaction/LevelKit.h"
#include "interaction/PointRaycast.h"
#include "interaction/ScratchMask.h"
#include "interaction/Wobble.h"

namespace {

class Level98 final : public BaseLevel {
    void Bind(Fields& f) override {
        f("_erasePos", _erasePos);
        f("_eraseMaskBox", _eraseMaskBox);
        f("_anim", _anim);
        f("tank", tank);
    }

    void OnCreate() override { ScreenFit(*this, {.normal = 1, .narrow = 0.8f, .wide = 1}); }

    void OnStart() override {
        DragHappen += [this](SceneObject) { _eraseMaskBox->Follow(_erasePos); };
        ColliderHappen += [this](SceneObject, SceneObject) { Fail(0.5f, Origin); };
        _eraseMaskBox->eraserEndEvent += [this] { Win(Origin); };
    }

    void OnUpdate(float) override {
        _anim->SetEnabled(StateManager::IsPlaying() && !HasWon());
        // A finger on the glass only knocks at it: the tank rattles on the table.
        if (Input::PointerDown() && !IsDecided() && PointRaycast() == tank) {
            rattle.Start([this] { return tank.TweenLocalX(tank.LocalPosition().x + 0.03f, 0.05f); });
        }
    }

    SceneObject _erasePos;
    Ref<EraseMask_Box> _eraseMaskBox;
    Ref<Animator> _anim;
    SceneObject tank;
    Wobble rattle;
};

REGISTER_COMPONENT(Level98);

}  // namespace
