// The cat pounces wherever the ball is dropped. Drop it on the girl.

#include "levels/CatAndBall.h"

namespace {

class Level15 final : public CatAndBall {
    // Ahead of the dispatcher, which would pass over the ball while its controller is still off.
    int UpdatePriority() const override { return -3; }

    void OnStart() override {
        CatAndBall::OnStart();
        ColliderFinish += [this](SceneObject own, SceneObject other) { BallToEmpty(own, other, false); };
    }

    void OnUpdate(float) override {
        CheckVictory();
        if (HasWon()) return;
        if (Input::PointerDown()) {
            Enable<DragController>(ball, PointsAt(ball.Name()));
            startPos = ball.Position();
        }
        if (Input::PointerUp() && HasBallMoved()) {
            Enable<DragController>(ball, false);
            Pounce();
        }
    }

    void OnLanded() override { Enable<DragController>(ball, true); }
};

REGISTER_COMPONENT(Level15);

}  // namespace
