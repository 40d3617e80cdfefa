// The school stands too high to jump to. The blocks in the sky can be dragged down as steps.

#include "interaction/LevelKit.h"
#include "interaction/PlatformerHero.h"

namespace {

class Level87 final : public PlatformerHero {
    void OnCreate() override { ScreenFit(*this, {.normal = {1, {0, 0.3f}}, .narrow = 0.8f, .wide = 1}); }

    void OnStart() override {
        PlatformerHero::OnStart();
        ColliderFinish += [](SceneObject block, SceneObject other) { ResizeOverButton(block, other, 1); };
    }

    void ColliderEvent(SceneObject own, SceneObject other) override {
        PlatformerHero::ColliderEvent(own, other);
        ResizeOverButton(own, other, 0.1f);
    }

    /// A block left on a walk button must not take its presses.
    static void ResizeOverButton(SceneObject block, SceneObject other, float size) {
        if (other.Name() == "Left" || other.Name() == "Right")
            block.Get<BoxCollider>()->SetRect(Rect::Around({}, Vec2(size)));
    }

    void OnPhysicsStep(float) override {
        // A finger may also slide onto a walk button.
        if (Input::PointerHeld() && (PointsAt("Left") || PointsAt("Right"))) HoldEvent(PointRaycast());
        StepHero();
    }
};

REGISTER_COMPONENT(Level87);

}  // namespace
